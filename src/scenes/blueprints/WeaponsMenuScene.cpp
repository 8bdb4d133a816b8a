/*
 * Assembles the skins screen: object cards by category, shown first, and the skins part with its
 * tabs, preview, tiles and crafting panel. The builders of the skins part fill one
 * SkinsScrollerController with references and callbacks, through which it reaches the stage, the
 * tabs, the grids and the panel. craftingColumn() must run before craftedPopup(), which gets its
 * panel from the browser. A card's click goes to the chooser, which holds the menu controller; the
 * shell's step back swaps the skins part for the cards.
 */
#include "blueprints/crafting/CraftingBlueprintsController.h"
#include "blueprints/skins/SkinMenu_ItemTypeButtonController.h"
#include "blueprints/skins/SkinsScrollerController.h"
#include "blueprints/skins/WeaponButton_CheckForNewSkin.h"
#include "blueprints/skins/WeaponsMenu_ChangeWeapon.h"
#include "blueprints/skins/WeaponsMenu_Controller.h"
#include "menus/FadeAlphaCanvasGroup.h"
#include "menus/SceneNames.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/StackLayout.h"
#include "scenes/blueprints/BlueprintScenes.h"
#include "scenes/blueprints/BlueprintsShell.h"
#include "scenes/blueprints/EvenRow.h"
#include "scenes/blueprints/GridBlockHeight.h"
#include "scenes/blueprints/SkinPreviewStage.h"
#include "scenes/kit/Bars.h"
#include "scenes/kit/Card.h"
#include "scenes/kit/Indicators.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/TabBar.h"
#include "scenes/kit/WeaponPictureSlot.h"
#include "scenes/popups/BlueprintsPopUps.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/WeaponPictures.h"

#include <fmt/format.h>

namespace scenes::blueprints {

namespace {

using ::blueprints::Blueprint;
using ::blueprints::crafting::CraftingBlueprintsController;
using ::blueprints::crafting::CraftingBlueprintsTimer;
using ::blueprints::skins::SkinMenu_ItemTypeButtonController;
using ::blueprints::skins::SkinsScrollerController;
using ::blueprints::skins::WeaponButton_CheckForNewSkin;
using ::blueprints::skins::WeaponsMenu_ChangeWeapon;
using ::blueprints::skins::WeaponsMenu_ChooseCategoryController;
using ::blueprints::skins::WeaponsMenu_Controller;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

constexpr core::Vec2 kTileCell{104, 128};
constexpr float kTierTitle = 40;
// The tiles between the two get the rest of the width: 1 - 0.36 - 0.26 = 0.38.
constexpr float kPreviewShare = 0.36f, kCraftShare = 0.26f;
constexpr core::Vec2 kCraftFace{176, 172};
// Room for "-35 min" beside the button's icon, and for the price beside it on a 4:3 screen.
constexpr float kAdWidth = 136;
// The row's lift over the action button: even gaps to the button below and the countdown's bar above at 720 high.
constexpr float kPriceRowLift = 22;
constexpr std::array<std::string_view, 4> kReduceTimeSounds{"ui/reduce_time_15", "ui/reduce_time_20",
                                                            "ui/reduce_time_25", "ui/reduce_time_35"};
// The three columns start this far below the page's top: the tabs' height and a gap of 16.
constexpr float kBelowTabs = kit::Theme::touchTarget + 16;
constexpr core::Vec2 kObjectCard{160, 176};
constexpr float kFlashAlpha = 0.7f, kFlashSeconds = 0.35f;
constexpr float kObjectBar = 6, kObjectMark = 24;
constexpr core::Vec2 kCraftedCard{220, 240};
// A progress bar's own height: its count over its track.
constexpr float kCraftedBar = Theme::space(5);
// The height is a sum of what the popup holds: the frame's top, the card, a gap, the bar, a gap
// and the frame's bottom. A change to the card or the bar so moves the frame along and keeps the
// two apart.
constexpr core::Vec2 kCraftedPopup{520, kit::kPopupBodyTop + kCraftedCard.y + Theme::space(2) + kCraftedBar +
                                            Theme::space(2) + kit::kPopupBodyBottom};

// Ties a tab and its cards to a category of the browser. The name must equal that of an entry in
// SkinsScrollerController::categories(), or the category gets no cards; first is the object its
// tab's button is given to open with.
struct Category {
    std::string_view name;
    std::string_view label; // A key of the localization table where it has one.
    std::string_view first;
};
// The position here is the tab's index and the order of the cards, so "snipers" is tab 5. Moving
// an entry moves both together.
constexpr std::array<Category, 7> kCategories{{{"knife", "Knife", "Bajonett"},
                                               {"pistol", "Pistols", "Glock"},
                                               {"shotgun", "Shotguns", "M3Super90"},
                                               {"smg", "SMG", "Mac10"},
                                               {"assault", "Assault", "AUG"},
                                               {"snipers", "Snipers", "Magnum"},
                                               {"equipment", "Equipment", "Grenade"}}};

// An object of the browser is a model or knife kind of the catalogue, which names it, or the gloves of both sides.
std::string displayName(std::string_view object) {
    if (object == "Hand") return "Gloves";
    return weapons::AllWeaponsVisualData::shownNameOf(object);
}

// The skin an object's button shows: the one the player chose for it, else its first.
std::string shownSkinOf(std::string_view object) {
    // The underscore ends the name, so that an object called "Mac1" would not pick up a skin of
    // "Mac10".
    const std::string prefix = fmt::format("{}_", object);
    // The first match wins; the list is expected to hold one chosen skin for an object.
    for (const std::string& skin : state::GlobalVars.skinsSelectedArr)
        if (skin.starts_with(prefix)) return skin;
    // With nothing chosen, "Glock" gives "Glock_Basic_1".
    return fmt::format("{}_Basic_1", object);
}

// Builds the left column, with the arrows and names on top and the stage's picture below, and
// gives the browser the callbacks that name an object and show a skin.
void previewColumn(scene::Object& page, SkinsScrollerController& browser, scene::World& world) {
    scene::Object& column = kit::uiObject(page, "PreviewColumn");
    kit::fill(column).setAnchors({0, 0}, {kPreviewShare, 1});
    // The anchors set the column's share of the page and the offsets trim it: one space off the
    // right, and the tabs' height off the top. The tiles column gives up a space on its left too,
    // so the two stand two spaces apart.
    column.get<ui::RectTransform>()->setOffsets({0, 0}, {-Theme::space(1), -kBelowTabs});
    kit::panel(column);

    scene::Object& header = kit::uiObject(column, "Header");
    kit::alongTop(header, Theme::touchTarget + Theme::space(3), Theme::space(1), Theme::space(1));
    auto& changer = header.add<WeaponsMenu_ChangeWeapon>();
    changer.SkinsScrollerControllerInst = browser;
    kit::ButtonParts prev = kit::iconButton(header, "PrevObject", Icon::Back);
    kit::placeAt(prev.object, {0, 0.5f}, {}, prev.size);
    prev.button.onClick.subscribe(&changer, &WeaponsMenu_ChangeWeapon::selectPrevWeapon);
    kit::ButtonParts next = kit::iconButton(header, "NextObject", Icon::Forward);
    kit::placeAt(next.object, {1, 0.5f}, {}, next.size);
    next.button.onClick.subscribe(&changer, &WeaponsMenu_ChangeWeapon::selectNextWeapon);
    changer.ItemName_txt =
        kit::labelChild(header, "ItemName", "",
                        {.face = Face::Title, .size = TypeSize::Title, .horizontal = text::HorizontalAlign::Center},
                        {.left = Theme::touchTarget + Theme::space(1),
                         .right = Theme::touchTarget + Theme::space(1),
                         .bottom = Theme::space(3)});
    changer.SkinName_txt = kit::labelChild(
        header, "SkinName", "",
        {.size = TypeSize::Caption, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center},
        {.left = Theme::touchTarget + Theme::space(1),
         .right = Theme::touchTarget + Theme::space(1),
         .top = Theme::space(5)});
    // The browser and the arrows' controller share these two labels, so the header stays a single
    // one whichever of them writes it.
    browser.ItemName_txt = changer.ItemName_txt;
    browser.SkinName_txt = changer.SkinName_txt;

    // The stage is created in the world, not under this column: its objects are solid ones, and
    // just its camera's picture enters the interface.
    scene::Object& stage = skinPreviewStage(world);
    auto* preview = stage.get<SkinPreviewStage>();
    scene::Object& view = kit::uiObject(column, "Preview");
    kit::fill(view, {.left = Theme::space(1),
                     .right = Theme::space(1),
                     .top = Theme::touchTarget + Theme::space(4),
                     .bottom = 2 * Theme::touchTarget + Theme::space(3)});
    view.add<ui::CameraView>().setCamera(preview->camera);
    // The browser keeps this callback, so it holds a handle and checks it on each call; once the
    // stage is gone, a request to show a skin does nothing.
    browser.previewSkin = [handle = core::Handle<SkinPreviewStage>{*preview}](std::string_view object,
                                                                              std::string_view skin) {
        if (handle) handle->show(object, skin);
    };
    browser.displayNameOf = displayName;
}

// The seven categories in a row of tabs over the screen; the arrows' walk moves the chosen tab along.
void categoryTabs(scene::Object& page, SkinsScrollerController& browser) {
    // Sized from kCategories, so specs, tabs and buttons share one index through the whole
    // function.
    std::array<kit::TabSpec, kCategories.size()> specs;
    for (std::size_t i = 0; i < kCategories.size(); ++i)
        specs[i] = {kCategories[i].label, std::nullopt};
    kit::TabBarParts tabs = kit::tabBar(page, "Categories", specs);
    kit::alongTop(tabs.object, Theme::touchTarget, 0, 0);
    // The spacing stays 0, so a row 1050 wide gives its seven tabs 150 each.
    tabs.object.add<EvenRow>().height = Theme::touchTarget;
    std::vector<core::Handle<SkinMenu_ItemTypeButtonController>> buttons;
    for (std::size_t i = 0; i < kCategories.size(); ++i) {
        // Knife's label is left as written; the other six are handed over for translation.
        if (kCategories[i].label != "Knife") localized(*tabs.tabs[i].label);
        auto& button = tabs.tabs[i].object.add<SkinMenu_ItemTypeButtonController>();
        button.categoryName = kCategories[i].name;
        button.firstItemUniqueName = kCategories[i].first;
        button.SkinsScrollerControllerInst = browser;
        buttons.emplace_back(button);
    }
    // The list of handles is copied into the callback because the local one ends with this
    // function. The bar's index fits it, as the buttons were added in the order of the tabs.
    tabs.bar.onSelected.subscribe(&browser, [buttons](int index) {
        if (const auto& button = buttons[static_cast<std::size_t>(index)]) button->buttonClicked();
    });
    // The way back from browser to bar: the category's name is looked up and the tab at its place
    // is shown as chosen. "smg" marks tab 3, and an unknown name changes nothing.
    browser.categoryShown = [bar = core::Handle<kit::TabBar>{tabs.bar}](std::string_view name) {
        for (std::size_t i = 0; i < kCategories.size(); ++i)
            if (bar && kCategories[i].name == name) bar->showSelected(static_cast<int>(i));
    };
}

// Builds the middle column: a scrolled list with a block for each tier, made of a title and an
// empty grid. The browser gets the grids and the tile's template to fill them with.
void tilesColumn(scene::Object& page, SkinsScrollerController& browser) {
    scene::Object& column = kit::uiObject(page, "SkinsColumn");
    kit::fill(column).setAnchors({kPreviewShare, 0}, {1 - kCraftShare, 1});
    // One space is given up on either side, which matches the space given up by the columns next
    // to it.
    column.get<ui::RectTransform>()->setOffsets({Theme::space(1), 0}, {-Theme::space(1), -kBelowTabs});
    kit::ListParts list = kit::scrollList(column, "SkinsList", "This weapon has no skins.");
    kit::fill(list.object);
    list.emptyMessage.object().setActive(false);
    browser.tileTemplate = popups::kSkinTile;
    for (std::size_t tier = 0; tier < ::blueprints::kTiers.size(); ++tier) {
        const std::string_view word = ::blueprints::tierWord(::blueprints::kTiers[tier]);
        scene::Object& block = kit::uiObject(list.content, fmt::format("skinsTier_{}_Holder", word));
        // The block starts as tall as its title alone; GridBlockHeight replaces this once it has
        // counted the tiles.
        kit::setPreferredSize(block, {0, kTierTitle});
        kit::labelChild(block, "Title", word, {.face = Face::Title, .color = tierColor(::blueprints::kTiers[tier])},
                        {.left = Theme::space(1), .right = Theme::space(1), .bottom = 0});
        block.findChild("Title")->get<ui::RectTransform>()->setAnchors({0, 1}, {1, 1});
        // Pins the title to a band of 40 at the block's top. Without it the title would stretch
        // over the tiles as the block grows.
        block.findChild("Title")->get<ui::RectTransform>()->setOffsets({Theme::space(1), -kTierTitle}, {0, 0});
        scene::Object& gridObject = kit::uiObject(block, fmt::format("skinsTier_{}_GridHolder", word));
        kit::fill(gridObject, {.top = kTierTitle});
        auto& grid = gridObject.add<ui::GridLayout>();
        // Zero sets no fixed number of columns, so the count follows from the grid's width, which
        // GridBlockHeight asks for through columnsFor().
        grid.setColumns(0);
        grid.setCellSize(kTileCell);
        grid.setSpacing({Theme::space(1), Theme::space(1)});
        // Stored by the tier's place in kTiers, so that the browser can find a tier's grid by the
        // same index.
        browser.tierGrids[tier] = gridObject;
        auto& height = block.add<GridBlockHeight>();
        height.grid = grid;
        height.titleHeight = kTierTitle;
        // Must agree with the cell and spacing given to the grid above. The last row counts its
        // spacing too, which leaves a gap before the next tier's title.
        height.rowHeight = kTileCell.y + Theme::space(1);
    }
}

// Builds the right column. Title, blueprint, status and timer hang from the top edge, while the
// price and the action button stand on the bottom edge, so a taller screen only widens the gap
// between the two groups.
void craftingColumn(scene::Object& page, SkinsScrollerController& browser, BlueprintsShell& shell) {
    scene::Object& column = kit::uiObject(page, "CraftingPanel");
    kit::fill(column).setAnchors({1 - kCraftShare, 0}, {1, 1});
    column.get<ui::RectTransform>()->setOffsets({Theme::space(1), 0}, {0, -kBelowTabs});
    kit::panel(column);
    auto& panel = column.add<CraftingBlueprintsController>();
    panel.EarnItemEffectPrefab = menus::kEarnItemEffect;
    // Also the way craftedPopup() gets the panel, so it has to be set before this function
    // returns.
    browser.CraftingBlueprintsControllerInst = panel;

    kit::labelChild(column, "Title", "CRAFTING",
                    {.face = Face::Title, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center},
                    {.left = Theme::space(1), .right = Theme::space(1), .top = Theme::space(1)})
        .object()
        .get<ui::RectTransform>()
        ->setAnchors({0, 1}, {1, 1});
    column.findChild("Title")->get<ui::RectTransform>()->setOffsets({Theme::space(1), -Theme::space(5)},
                                                                    {-Theme::space(1), -Theme::space(1)});

    BlueprintFace face = blueprintFace(column, "CraftingBlueprint", kCraftFace);
    kit::placeAt(face.object, {0.5f, 1}, {0, -Theme::space(6)}, kCraftFace);
    face.multiplier.setText("x1");
    kit::ButtonParts faceButton = kit::makeButton(face.object, "ShowCraftingSkin", "", std::nullopt, kCraftFace,
                                                  kit::quietStyle(), TypeSize::Body);
    kit::fill(faceButton.object);
    // Moved to the front of the children, so that the button lies beneath the card's texts and
    // picture instead of covering them.
    faceButton.object.setSiblingIndex(0);
    faceButton.button.onClick.subscribe(&panel, &CraftingBlueprintsController::BlueprintClicked);
    // A white flash over the card each time it changes, so that the eye catches the new blueprint.
    scene::Object& flash = kit::uiObject(face.object, "WhiteEffectObject");
    kit::fill(flash);
    kit::shape(flash, Theme::text).setPointerTarget(false);
    auto& flashGroup = flash.add<ui::CanvasGroup>();
    flashGroup.setAlpha(0);
    // The flash covers the whole card even while it is invisible, so it must let clicks through to
    // the button beneath.
    flashGroup.setBlocksInput(false);
    panel.representBlueprint = [face, runner = core::Handle<CraftingBlueprintsController>{panel},
                                group = core::Handle<ui::CanvasGroup>{flashGroup}](const Blueprint* blueprint,
                                                                                   std::string_view) {
        // Without a blueprint the card keeps what it showed, and there is no flash.
        if (!blueprint) return;
        if (runner && group) {
            // Jumps to 0.7 and then fades to 0 in 0.35 seconds. The panel runs the routine; if the
            // panel or the flash is gone, the card is still dressed below.
            group->setAlpha(kFlashAlpha);
            runner->startRoutine(menus::FadeAlphaCanvasGroup::alphaFadeTo(group, 0, kFlashSeconds, {}, {}, true));
        }
        dressFace(face, *blueprint);
        // Written after dressFace, so that these three texts have the last word on the card.
        face.name.setText(blueprint->shownObjectName());
        face.group.setText(blueprint->SubNameOfBlueprint);
        face.tier.setText(::blueprints::tierWord(blueprint->ClassOfTheBlueprint));
    };

    // The card hangs six spaces below the column's top, so this is one space under its lower edge.
    // The status and the timer are both measured from here, and follow if the card's height
    // changes.
    const float below = kCraftFace.y + Theme::space(7);
    ui::Text& info =
        kit::labelChild(column, "Status", "", {.face = Face::Title, .horizontal = text::HorizontalAlign::Center},
                        {.left = Theme::space(1), .right = Theme::space(1)});
    info.object().get<ui::RectTransform>()->setAnchors({0, 1}, {1, 1});
    // The status is four spaces high and the timer starts five below the same line, which leaves
    // one space between them.
    info.object().get<ui::RectTransform>()->setOffsets({Theme::space(1), -below - Theme::space(4)},
                                                       {-Theme::space(1), -below});
    panel.InfoTextField = info;

    scene::Object& timerObject = kit::uiObject(column, "CraftingTimer");
    kit::placeAt(timerObject, {0.5f, 1}, {0, -below - Theme::space(5)}, {kCraftFace.x, Theme::space(7)});
    kit::ProgressParts bar = kit::progressBar(timerObject, "CraftingProgress", 0, "", kCraftFace.x);
    kit::placeAt(bar.object, {0.5f, 0}, {}, {kCraftFace.x, Theme::space(1)});
    // The bar is just one space high, too low for its own text; the countdown above it shows the
    // time instead.
    bar.label.object().setActive(false);
    ui::Text& countdown =
        kit::labelChild(timerObject, "Countdown", "",
                        {.face = Face::Title, .size = TypeSize::Title, .horizontal = text::HorizontalAlign::Center},
                        {.bottom = Theme::space(2)});
    auto& timer = timerObject.add<CraftingBlueprintsTimer>();
    timer.TimerTextField = countdown;
    timer.timerFillBar = bar.fill;
    panel.CraftingBlueprintsTimerInst = timer;

    // The price and, while it is on offer, the ad's time cut beside it, centred together above the action.
    scene::Object& priceRow = kit::uiObject(column, "PriceRow");
    auto* rowRect = priceRow.get<ui::RectTransform>();
    rowRect->setAnchors({0, 0}, {1, 0});
    // From one touch target plus 22 to two touch targets plus 22 above the column's bottom, so the
    // row itself is exactly one touch target high.
    rowRect->setOffsets({Theme::space(1), Theme::touchTarget + kPriceRowLift},
                        {-Theme::space(1), kPriceRowLift + 2 * Theme::touchTarget});
    auto& row = priceRow.add<ui::RowLayout>();
    row.setSpacing(Theme::space(1));
    row.setChildAlignment({0.5f, 0.5f});
    // The price is as wide as its icon and amount, so that it leaves the ad button room on a narrow screen.
    scene::Object& price = kit::uiObject(priceRow, "Price");
    auto& priceLine = price.add<ui::RowLayout>();
    priceLine.setSpacing(Theme::space(1));
    priceLine.setChildAlignment({0.5f, 0.5f});
    const core::Vec2 iconSize{Theme::space(3), Theme::space(3)};
    ui::VectorShape& coin = kit::iconChild(price, Icon::Coin, Theme::gold, Theme::space(3));
    // The row layout goes by preferred sizes, so each icon has to state its own to keep its
    // square.
    kit::setPreferredSize(coin.object(), iconSize);
    ui::VectorShape& diamond = kit::iconChild(price, Icon::Diamond, Theme::diamond, Theme::space(3));
    kit::setPreferredSize(diamond.object(), iconSize);
    panel.priceTextField = kit::labelChild(price, "Amount", "", {.face = Face::Title, .size = TypeSize::Title});
    panel.coinIcon = coin.object();
    panel.diamondIcon = diamond.object();
    // The panel holds the whole group as well as the icons and the amount, so the price can be
    // switched as one.
    panel.priceEarHolder = price;

    kit::ButtonParts start = kit::mainActionButton(column, "StartFinishButton", "Start Crafting", Icon::Timer,
                                                   kCraftFace.x + Theme::space(4));
    // Anchored to the column's bottom, one space up; the price row's lift is measured with this
    // button in mind.
    kit::placeAt(start.object, {0.5f, 0}, {0, Theme::space(1)}, start.size);
    start.button.onClick.subscribe(&panel, &CraftingBlueprintsController::StartFinishButtonClicked);
    panel.StartFinishButton = start.object;
    panel.StartFinishButtonText = *start.label;
    // The ad's time cut, a secondary action beside the price while it is on offer; its sound for each tier lasts as
    // long as that tier's cut runs down.
    kit::ButtonParts ad = kit::secondaryButton(priceRow, "ReduceTimeWithAdButton", "-15 min", Icon::Play, kAdWidth);
    kit::placeAt(ad.object, {0.5f, 0}, {}, ad.size);
    ad.button.onClick.subscribe(&panel, &CraftingBlueprintsController::ButtonReduceTimeWithRewardedAdClicked);
    panel.reduceTimeWithAdButton = ad.object;
    panel.reduceTimeAmmountText = *ad.label;
    // Hidden from the start, so the price stands alone in the centre of the row until the cut is
    // offered.
    ad.object.setActive(false);
    // Sound and source share the tier's index, so kReduceTimeSounds must have at least as many
    // entries as the panel has places.
    for (std::size_t tier = 0; tier < panel.reduceTimeSounds.size(); ++tier) {
        auto& sound = column.add<audio::AudioSource>();
        // Switched off for each source, or the sounds would start together as the scene opens.
        sound.playOnAwake = false;
        sound.setClip(kReduceTimeSounds[tier]);
        panel.reduceTimeSounds[tier] = sound;
    }
    panel.NotEnoughGoldPopUpInst = shell.notEnoughGold;
    panel.NotEnoughDiamondsPopUpInst = shell.notEnoughDiamonds;
    // The two callbacks hold the browser by plain reference. That relies on the browser being a
    // component of the page that also carries this column.
    panel.resetBrowser = [&browser](const std::string& skin) { browser.ResetData(skin); };
    panel.selectCurrentlyCraftingSkin = [&browser] { browser.selectCurrentlyCraftingSkin(); };
}

// Builds the popup hidden and gives the panel what it needs to show a finished skin: the root, the
// counting bar and a function that dresses the card.
void craftedPopup(scene::World& world, CraftingBlueprintsController& panel) {
    scene::Object& root = kit::screenCanvas(world, "CraftedSkinPopUp", kit::kPopupSortOrder);
    // The body holds the card and under it the bar with its count, clear of each other and of the actions below.
    kit::PopupParts popup = kit::popupFrame(root, "Blueprint crafted", kCraftedPopup);
    BlueprintFace face = blueprintFace(popup.body, "CraftedCard", kCraftedCard);
    kit::placeAt(face.object, {0.5f, 1}, {}, kCraftedCard);
    face.multiplier.setText("x1");
    kit::ProgressParts bar = kit::progressBar(popup.body, "CraftedProgress", 0, "", kCraftedCard.x);
    // Stands on the body's lower edge, two spaces up; kCraftedPopup leaves the same two spaces
    // between the bar and the card.
    kit::placeAt(bar.object, {0.5f, 0}, {0, Theme::space(2)}, {kCraftedCard.x, kCraftedBar});
    auto& countUp = bar.object.add<::blueprints::CountUpBar>();
    countUp.fill = bar.fill;
    countUp.counter = bar.label;
    countUp.finishedText = "Collected!";
    panel.craftedBar = countUp;
    // Takes a reference, so the caller must have a blueprint; representBlueprint above accepts a
    // null one.
    panel.representCrafted = [face](const Blueprint& blueprint) {
        dressFace(face, blueprint);
        face.name.setText(blueprint.shownObjectName());
        face.group.setText(blueprint.SubNameOfBlueprint);
        face.tier.setText(::blueprints::tierWord(blueprint.ClassOfTheBlueprint));
    };
    kit::ButtonParts close =
        kit::mainActionButton(popup.actions, "CloseCrafted", "Continue", Icon::Check, kit::kSecondaryWidth);
    localized(*close.label);
    const core::Handle<scene::Object> self{root};
    // While the count still runs, a click just brings it to its end and leaves the popup open, so
    // the final number is seen. The next click closes it, as does the first one when the count has
    // finished or the bar is gone.
    const auto hide = [self, bar = core::Handle<::blueprints::CountUpBar>{countUp}] {
        if (bar && !bar->isFinished()) {
            bar->finish();
            return;
        }
        if (self) self->setActive(false);
    };
    // Both buttons get a copy of the same function, so neither can close the popup in the middle
    // of the count.
    close.button.onClick.subscribe(&close.button, hide);
    popup.close.button.onClick.subscribe(&popup.close.button, hide);
    panel.CraftedSkinPopUp = root;
    root.setActive(false);
}

// One object's button: the object in its chosen skin over the blueprints' colour, its name, the share of its skins'
// copies collected, a badge while one of its completed skins waits to be seen, and a mark while one is crafted.
void objectButton(scene::Object& parent, const Category& category, std::string_view object,
                  WeaponsMenu_ChooseCategoryController& chooser, ::blueprints::BlueprintDataClass& catalogue) {
    kit::CardParts card = kit::card(parent, fmt::format("Object_{}", object), kit::Tier::Base, displayName(object),
                                    category.label, kObjectCard);
    // The card's line for a quality carries the category's label here, so it takes the quiet text
    // colour.
    card.quality.setColor(Theme::quietText);
    if (category.label != "Knife") localized(card.quality);
    const std::string skin = shownSkinOf(object);
    // The name and the skin are captured as strings of their own, so the picture can still be
    // asked for after this function has returned.
    kit::weaponPictureSlot(card.picture).show([table = std::string{object}, skin](weapons::WeaponPictures& pictures) {
        return pictures.skin(table, skin);
    });

    scene::Object& frame = kit::uiObject(card.picture, "SkinsWon");
    kit::alongBottom(frame, kObjectBar, 0, 0);
    // A radius of half the height, 6 / 2 = 3, gives the bar round ends; the fill uses the same one
    // to match its frame.
    kit::shape(frame, Theme::ground, kObjectBar / 2);
    scene::Object& fillObject = kit::uiObject(frame, "Fill");
    kit::fill(fillObject);
    ui::Image& fill = kit::shape(fillObject, Theme::mainAction, kObjectBar / 2);
    // A filled image shows a share of itself from 0 to 1, so the bar grows without a change to its
    // rect. It starts empty until the marks set the share collected.
    fill.setType(ui::Image::Type::Filled);
    fill.setFillMethod(ui::Image::FillMethod::Horizontal);
    fill.setFillAmount(0);

    kit::BadgeParts fresh = kit::badge(card.object, "!");
    scene::Object& crafting = kit::uiObject(card.picture, "CraftingThisWeapon");
    kit::placeAt(crafting, {0, 1}, {}, {kObjectMark, kObjectMark});
    kit::iconChild(crafting, Icon::Timer, Theme::mainAction, kObjectMark);

    // Keeps the card's live parts up to date: the fill, the badge and the crafting mark are handed
    // over here, together with the name and the catalogue they are judged by.
    auto& marks = card.object.add<WeaponButton_CheckForNewSkin>();
    marks.nameOfWeapon = object;
    marks.fillBarImage = fill;
    marks.exclamationMarkInst = fresh.object;
    marks.craftingThisWeaponIcon = crafting;
    marks.blueprintDataClassInst = catalogue;
    // The category is passed on before the object within it. Both names are copied into the
    // callback, and the chooser is held by reference because it sits on the screen that contains
    // the cards.
    card.button.onClick.subscribe(&chooser,
                                  [&chooser, category = std::string{category.name}, name = std::string{object}] {
                                      chooser.categoryButtonClicked(category);
                                      chooser.itemButtonClicked(name);
                                  });
}

// The entry of the menu: every object, in the order of the categories, each card naming its category.
scene::Object& categoryScreen(scene::Object& page, WeaponsMenu_Controller& menu,
                              ::blueprints::BlueprintDataClass& catalogue) {
    scene::Object& screen = kit::uiObject(page, "ChooseCategoryMenu");
    kit::fill(screen);
    auto& chooser = screen.add<WeaponsMenu_ChooseCategoryController>();
    // Gives the chooser its way to the menu controller, which can swap the cards for the skins
    // part.
    chooser.weaponsMenuControllerInst = menu;
    kit::ListParts list = kit::scrollGrid(screen, "Objects", kObjectCard, "");
    kit::fill(list.object);
    list.emptyMessage.object().setActive(false);
    // Rows centred, so that the screen's margins stay even at any width.
    if (auto* grid = list.content.get<ui::GridLayout>()) grid->setChildAlignment({0.5f, 1});
    // The outer loop follows kCategories, so the cards come in the order of the tabs whatever the
    // order of the browser's own list. A browser category with a name not found here gets no
    // cards.
    for (const Category& category : kCategories)
        for (const auto& entry : SkinsScrollerController::categories())
            if (entry.name == category.name)
                for (std::string_view object : entry.objects)
                    objectButton(list.content, category, object, chooser, catalogue);
    return screen;
}

} // namespace

void buildWeaponsMenu(scene::World& world) {
    BlueprintsShell shell = blueprintsShell(world, kWeaponsMenu, "SKINS");
    // Authored active: the browser is found by type as it starts, and shows the first weapon.
    auto& browser = shell.page.add<SkinsScrollerController>();
    // The browser sits on the page and not on this object, so hiding the skins part leaves the
    // browser itself active.
    scene::Object& skins = kit::uiObject(shell.page, "ChooseSkinsMenu");
    kit::fill(skins);
    categoryTabs(skins, browser);
    previewColumn(skins, browser, world);
    tilesColumn(skins, browser);
    craftingColumn(skins, browser, shell);
    // Reads the panel that craftingColumn() has just stored in the browser, so these two calls
    // cannot change places.
    craftedPopup(world, *browser.CraftingBlueprintsControllerInst);

    auto& menu = shell.page.add<WeaponsMenu_Controller>();
    menu.browser = browser;
    menu.ChooseSkinsMenu = skins;
    // The menu controller is added before this call because the cards' chooser needs it, and it
    // gets the finished screen back in return.
    menu.ChooseCategoryMenu = categoryScreen(shell.page, menu, shell.catalogue);
    *shell.stepBack = [handle = core::Handle<WeaponsMenu_Controller>{menu}] {
        // Answers false when the cards already show or the menu is gone, and true once it has gone
        // back from the skins to the cards.
        if (!handle || !handle->isSkinsMenuShown()) return false;
        handle->activateCategoryMenu();
        return true;
    };
    // Hidden after the parts are built and wired, so that the scene opens on the cards.
    skins.setActive(false);
}

} // namespace scenes::blueprints
