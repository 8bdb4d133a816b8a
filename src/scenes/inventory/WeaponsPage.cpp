/*
 * Builds the weapons page once: tabs, filter chips, card grid and tooltip are laid out as scene
 * objects, then wired to the controllers that run them. Taps on tabs and chips go to the menu
 * controller, which holds the card list and the grid's container; the list gets makeCard to
 * produce its cards, and the tooltip holder that leads to the two popups. The tabs and the chips
 * share one callback, showSelectedTab, which categoryTabs sets and filterRow then wraps, so those
 * two have to run in that order. Callbacks that touch scene objects later hold handles and test
 * them first.
 */
#include "scenes/inventory/WeaponsPage.h"

#include "inventory/EditWeaponMenuController.h"
#include "inventory/ShowWeaponsMenu.h"
#include "inventory/WeaponCardButtonController.h"
#include "inventory/WeaponCatalogMenuController.h"
#include "inventory/WeaponToolTipHolderController.h"
#include "inventory/WeaponsMenuController.h"
#include "localization/LocalizeTextField.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/VectorShape.h"
#include "scenes/inventory/InventoryPopups.h"
#include "scenes/kit/Bars.h"
#include "scenes/kit/Card.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Panels.h"
#include "weapons/AllWeaponsVisualData.h"

namespace scenes::inventory {
namespace {

namespace kit = scenes::kit;
namespace game = ::inventory;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

constexpr float kFilterRowHeight = Theme::touchTarget;
constexpr float kFilterChipWidth = 136;
constexpr core::Vec2 kTooltipSize{320, 352};
// The arrow is 2 units narrower than the gap that the controller defines, so changing kGap resizes
// the arrow with it.
constexpr core::Vec2 kTooltipArrowSize{game::WeaponToolTipHolderController::kGap - 2, Theme::space(4)};
constexpr float kMark = 24;
constexpr float kPictureShade = -0.45f; // As the kit's cards darken their tier's colour.

// The component goes on the text's own object, and the same text is returned so that the call can
// wrap the making of a label. Numbers and weapon names are not passed through here.
ui::Text& localized(ui::Text& text) {
    text.object().add<localization::LocalizeTextField>();
    return text;
}

// The cast goes by number alone, so both enums must list their tiers with the same values; a tier
// inserted in just one of them would give cards the wrong colour.
kit::Tier tierOf(weapons::WeaponTier tier) { return static_cast<kit::Tier>(tier); }

// A card's tier look, its picture and names follow the weapon that it is filled with.
void showCardLook(scene::Object& card, ui::Text& quality, weapons::WeaponTier tier,
                  const weapons::WeaponGenerated& weapon) {
    // One tier colour serves three places: darkened on the card's back, and at full strength on
    // the stripe and the quality text.
    const core::Color color = Theme::tier(tierOf(tier));
    // The parts are found by name, Stripe and Picture being looked for inside Tier. A part that is
    // missing is skipped without a message, so renaming one in the kit's card would leave it at
    // its old look.
    if (scene::Object* back = card.findChild("Tier")) {
        if (auto* image = back->get<ui::Image>()) image->setColor(Theme::shade(color, kPictureShade));
        if (scene::Object* stripe = back->findChild("Stripe"))
            if (auto* image = stripe->get<ui::Image>()) image->setColor(color);
        if (scene::Object* picture = back->findChild("Picture"))
            showWeaponPicture(*picture, game::catalogueEntryOf(weapon), weapon.modelOfWeapon, true, &weapon);
    }
    quality.setColor(color);
}

// A small icon with a number beside it, in a corner of the card's picture.
ui::Text& pointsMark(scene::Object& parent, std::string_view name, Icon icon, float y) {
    scene::Object& row = kit::uiObject(parent, name);
    // Anchored to the picture's top left corner, with y counting upward: a second mark needs a
    // negative y to stand below the first.
    kit::placeAt(row, {0, 1}, {Theme::space(1), y}, {96, kMark});
    scene::Object& iconHolder = kit::uiObject(row, "Icon");
    kit::placeAt(iconHolder, {0, 0.5f}, {}, {kMark - 6, kMark - 6});
    kit::iconChild(iconHolder, icon, Theme::quietText, kMark - 6);
    return kit::labelChild(row, "Value", "", {.face = Face::Title, .size = TypeSize::Caption}, {.left = kMark});
}

// Makes one card inside a holder and returns its controller. The card is made with the base tier
// and empty texts; the controller receives the text and mark objects to fill, and showLook to
// recolour the card once its weapon is known.
game::WeaponCardButtonController* makeCard(scene::Object& holder) {
    kit::CardParts card = kit::card(holder, "WeaponCard", kit::Tier::Base, "", "");
    kit::fill(card.object);
    scene::Object& picture = card.picture;
    ui::Text& practice = pointsMark(picture, "Practice", Icon::Crosshair, 0);
    // One mark's height lower, at -24, so the two lines of points touch without overlapping.
    // showCardLook asks for a picture that keeps clear of both.
    ui::Text& online = pointsMark(picture, "Multiplayer", Icon::Person, -kMark);

    scene::Object& chosen = kit::uiObject(picture, "Chosen");
    kit::placeAt(chosen, {1, 1}, {}, {kMark, kMark});
    // A radius of half the mark's size, 12 of 24, rounds the square into a disc.
    kit::shape(chosen, Theme::good, kMark / 2);
    kit::iconChild(chosen, Icon::Check, Theme::ground, kMark - 8);

    scene::Object& sticker = kit::uiObject(picture, "HasStickers");
    kit::placeAt(sticker, {1, 0}, {}, {kMark, kMark});
    kit::iconChild(sticker, Icon::Sticker, Theme::text, kMark);

    // Beside the stickers' mark: the weapon carries a silencer or a kill tracker.
    scene::Object& attachables = kit::uiObject(picture, "HasAttachables");
    // Shifted left by the sticker mark's full width plus half a spacing step, since both hang from
    // the same bottom right corner and can show together.
    kit::placeAt(attachables, {1, 0}, {-kMark - Theme::space(1) / 2, 0}, {kMark, kMark});
    kit::iconChild(attachables, Icon::Gear, Theme::text, kMark);

    scene::Object& rented = kit::uiObject(picture, "Rented");
    kit::placeAt(rented, {0, 0}, {}, {kMark, kMark});
    kit::iconChild(rented, Icon::Timer, Theme::mainAction, kMark);

    auto& controller = card.object.addConfigured<game::WeaponCardButtonController>([&](auto& c) {
        c.weaponModelNameText = localization::verbatim(card.name);
        c.weaponSkinNameText = card.quality;
        c.bpMultiplierSP = practice;
        c.bpMultiplierMP = online;
        c.isWeaponSelectedImage = chosen;
        c.stickersIconImage = sticker;
        c.attachablesMark = attachables;
        c.rentedTimerHolder = rented;
        // Handles rather than references, because the controller keeps this function: if the card
        // or its text is gone by the time of a call, the call does nothing.
        c.showLook = [object = core::Handle<scene::Object>{card.object},
                      quality = core::Handle<ui::Text>{card.quality}](weapons::WeaponTier tier,
                                                                      const weapons::WeaponGenerated& weapon) {
            if (object && quality) showCardLook(*object, *quality, tier, weapon);
        };
    });
    card.button.onClick.subscribe(&controller, &game::WeaponCardButtonController::onWeaponCardClicked);
    return &controller;
}

// The model filters in one row that scrolls sideways: all of them under the all-weapons tab, and those of the
// category under a category's tab.
void filterRow(scene::Object& content, game::WeaponsMenuController& menu) {
    scene::Object& row = kit::uiObject(content, "ModelFilters");
    // The row starts one spacing step below the tabs, which take the first touchTarget of the
    // content's height.
    kit::alongTop(row, kFilterRowHeight, 0, Theme::touchTarget + Theme::space(1));
    row.add<ui::Image>().setColor(core::kClear);
    row.add<ui::Mask>();
    auto& scroll = row.add<ui::ScrollRect>();
    scroll.setAxes(true, false);
    scene::Object& chips = kit::uiObject(row, "Content");
    auto& rect = chips.getOrAdd<ui::RectTransform>();
    // Pinned to the row's left edge and stretched over its height. The width starts at zero and
    // comes from the layout, which fits it to the chips; with the pivot at the left, it grows to
    // the right.
    rect.setAnchors({0, 0}, {0, 1});
    rect.setPivot({0, 0.5f});
    rect.setSizeDelta({0, 0});
    auto& layout = chips.add<ui::RowLayout>();
    layout.setFitsContent(true, false);
    layout.setFillsAcross(true);
    layout.setSpacing(Theme::space(1));
    scroll.setContent(&rect);
    // Pairs each chip with the number of its category's tab, so that a change of tab only hides or
    // shows chips and never rebuilds them.
    std::vector<std::pair<core::Handle<scene::Object>, int>> byTab;
    for (const game::ModelFilter& filter : game::kModelFilters) {
        // A chip names its weapon as the cards, the shop and the HUD do.
        kit::ButtonParts chip =
            kit::makeButton(chips, filter.title, weapons::AllWeaponsVisualData::shownNameOf(filter.title), std::nullopt,
                            {kFilterChipWidth, Theme::touchTarget}, kit::secondaryStyle(), TypeSize::Body);
        kit::setPreferredSize(chip.object, chip.size);
        // The filter is captured by reference to its entry in kModelFilters, not to a copy local
        // to the loop, so it stays valid after the loop ends.
        chip.button.onClick.subscribe(&menu, [&menu, &filter] { menu.showModel(filter); });
        byTab.emplace_back(chip.object, game::categoryTabOf(filter.category));
    }
    // The chips follow the tab that the page shows, a tap's or the one that it comes back on.
    menu.showSelectedTab = [showTab = std::move(menu.showSelectedTab), byTab,
                            scroll = core::Handle<ui::ScrollRect>{scroll}](int tab) {
        // The callback set by categoryTabs was moved in here and runs first, which keeps the tab
        // bar's marker in step. Were categoryTabs called after filterRow, its plain assignment
        // would replace this function and the chips would stop following the tab.
        if (showTab) showTab(tab);
        // Tab 0 shows all chips; with tab 3, just those whose category maps to 3 stay active.
        for (const auto& [chip, chipTab] : byTab)
            if (chip) chip->setActive(tab == 0 || chipTab == tab);
        if (!scroll) return;
        // A row still gliding from a swipe would drift off again after the reset, so the movement
        // is stopped before the row goes back to its left end.
        scroll->stopMovement();
        scroll->setHorizontalNormalizedPosition(0);
    };
}

// Connects the tab bar and the menu both ways: a tap reaches showCategoryTab through onSelected,
// and the menu can mark a tab through showSelectedTab.
void categoryTabs(scene::Object& content, game::WeaponsMenuController& menu) {
    std::array<kit::TabSpec, game::kCategoryTabCount> specs;
    for (int tab = 0; tab < game::kCategoryTabCount; ++tab)
        specs[static_cast<std::size_t>(tab)] = {game::categoryTabTitle(tab), std::nullopt};
    kit::TabBarParts tabs = kit::tabBar(content, "CategoryTabs", specs);
    kit::alongTop(tabs.object, Theme::touchTarget);
    // Eight tabs share the row's width at every aspect, rather than running off a narrow screen.
    if (auto* row = tabs.object.get<ui::RowLayout>()) row->setEnabled(false);
    const float count = static_cast<float>(tabs.tabs.size());
    for (std::size_t i = 0; i < tabs.tabs.size(); ++i) {
        kit::ButtonParts& tab = tabs.tabs[i];
        auto& rect = *tab.object.get<ui::RectTransform>();
        // Anchors are shares of the bar's width: with eight tabs, the third (i = 2) runs from 0.25
        // to 0.375. The row layout has to be off by now, or it would place the tabs itself.
        rect.setAnchors({static_cast<float>(i) / count, 0}, {static_cast<float>(i + 1) / count, 1});
        rect.setOffsets({0, 0}, {0, 0});
        if (tab.label) localized(*tab.label);
    }
    menu.showSelectedTab = [bar = core::Handle<kit::TabBar>{tabs.bar}](int tab) {
        if (bar) bar->showSelected(tab);
    };
    tabs.bar.onSelected.subscribe(&menu, &game::WeaponsMenuController::showCategoryTab);
}

// Adds a line with an icon, a translated label and a value, and returns the value's text for the
// controller to fill. The label's text is the localization key.
ui::Text& tooltipLine(scene::Object& column, std::string_view name, std::string_view key, Icon icon) {
    scene::Object& line = kit::uiObject(column, name);
    kit::setPreferredSize(line, {kTooltipSize.x - Theme::space(4), Theme::space(4)});
    scene::Object& iconHolder = kit::uiObject(line, "Icon");
    kit::placeAt(iconHolder, {0, 0.5f}, {}, {Theme::space(3), Theme::space(3)});
    kit::iconChild(iconHolder, icon, Theme::quietText, Theme::space(3));
    localized(kit::labelChild(line, "Label", key, {.face = Face::Title, .color = Theme::quietText},
                              {.left = Theme::space(4), .right = 104}));
    // The last 104 units of the line belong to the value: the label stops 104 short of the right
    // edge, exactly where the value begins. The two numbers must change together.
    return kit::labelChild(line, "Value", "", {.face = Face::Title, .horizontal = text::HorizontalAlign::Right},
                           {.left = kTooltipSize.x - Theme::space(4) - 104});
}

// A triangle outside the panel's edge, in the panel's border colour, pointing away from it toward the card.
scene::Object& tooltipArrow(scene::Object& panel, std::string_view name, bool onLeft) {
    scene::Object& arrow = kit::uiObject(panel, name);
    auto& rect = kit::placeAt(arrow, {onLeft ? 0.0f : 1.0f, 0}, {}, kTooltipArrowSize);
    // The pivot is on the side facing the panel, so the whole arrow lies beyond the edge: a left
    // arrow has its right side on the panel's left edge.
    rect.setPivot({onLeft ? 1.0f : 0.0f, 0.5f});
    auto& shape = arrow.add<ui::VectorShape>();
    shape.setColor(Theme::line);
    // Corners are given as shares of the arrow's size. The tip is at half height on the outer
    // side, and the base lies along the panel.
    if (onLeft)
        shape.addPolygon({{0, 0.5f}, {1, 0}, {1, 1}});
    else
        shape.addPolygon({{1, 0.5f}, {0, 1}, {0, 0}});
    arrow.setActive(false);
    return arrow;
}

// Builds the tooltip hidden and returns its controller, whose links to the popups weaponsPage
// fills in. The background is made before the panel, so the panel lies over it.
game::WeaponToolTipHolderController& tooltip(scene::Object& page) {
    scene::Object& layer = kit::uiObject(page, "WeaponToolTip");
    kit::fill(layer);
    layer.add<ui::CanvasGroup>();
    // The layer's background takes every touch beside the panel and closes it.
    kit::ButtonParts background = kit::makeButton(layer, "Background", "", std::nullopt, {0, 0},
                                                  {.normal = {core::kClear, core::kClear},
                                                   .pressed = {core::kClear, core::kClear},
                                                   .disabled = {core::kClear, core::kClear}},
                                                  TypeSize::Body);
    kit::fill(background.object);

    scene::Object& panel = kit::uiObject(layer, "Panel");
    kit::placeAt(panel, {0, 0}, {}, kTooltipSize);
    // The panel takes touches itself, so that a tap between its buttons does not fall through to
    // the background and close the tooltip.
    kit::shape(panel, Theme::line).setPointerTarget(true);
    scene::Object& arrowOnLeft = tooltipArrow(panel, "ArrowOnLeft", true);
    scene::Object& arrowOnRight = tooltipArrow(panel, "ArrowOnRight", false);
    scene::Object& inner = kit::uiObject(panel, "Inner");
    // An inset of 1 on each side leaves a rim of the line-coloured shape visible, which makes the
    // border.
    kit::fill(inner, {1, 1, 1, 1});
    kit::panel(inner, true);
    auto& column = inner.add<ui::ColumnLayout>();
    // The close button stands in the top right corner, above the values.
    column.setPadding({Theme::space(2), Theme::space(2), Theme::touchTarget, Theme::space(2)});
    column.setSpacing(Theme::space(1));
    ui::Text& practice = tooltipLine(inner, "Practice", "PRACTICE", Icon::Crosshair);
    ui::Text& online = tooltipLine(inner, "Multiplayer", "MULTIPLAYER", Icon::Person);
    const float width = kTooltipSize.x - Theme::space(4);
    kit::ButtonParts select = kit::mainActionButton(inner, "SelectWeapon", "Select Weapon", Icon::Check, width);
    kit::ButtonParts edit = kit::secondaryButton(inner, "EditWeapon", "Edit Weapon", Icon::Sticker, width);
    kit::ButtonParts catalog = kit::secondaryButton(inner, "WeaponCatalog", "Weapon Catalog", Icon::Info, width);
    for (kit::ButtonParts* button : {&select, &edit, &catalog}) {
        kit::setPreferredSize(button->object, button->size);
        localized(*button->label);
    }

    // A child of the panel rather than of the inner column, whose layout would otherwise place it
    // as one more row.
    kit::ButtonParts close = kit::closeButton(panel, "CloseToolTip");
    kit::placeAt(close.object, {1, 1}, {-Theme::space(1) / 2, -Theme::space(1) / 2}, close.size);

    auto& holder = layer.addConfigured<game::WeaponToolTipHolderController>([&](auto& h) {
        h.panel = panel;
        h.arrowOnLeft = arrowOnLeft;
        h.arrowOnRight = arrowOnRight;
        h.practiceText = practice;
        h.multiplayerText = online;
    });
    background.button.onClick.subscribe(&holder, &game::WeaponToolTipHolderController::backgroundClickedToClosePopUp);
    close.button.onClick.subscribe(&holder, &game::WeaponToolTipHolderController::closeToolTip);
    select.button.onClick.subscribe(&holder, &game::WeaponToolTipHolderController::selectWeaponClicked);
    edit.button.onClick.subscribe(&holder, &game::WeaponToolTipHolderController::editWeaponClicked);
    catalog.button.onClick.subscribe(&holder, &game::WeaponToolTipHolderController::WeaponCatalogClicked);
    // Hidden only after the controller and its buttons are connected; the layer covers the whole
    // page and would block the cards if it stayed active.
    layer.setActive(false);
    return holder;
}

} // namespace

void weaponsPage(scene::Object& content) {
    // The content area must have a parent. The menu, the card list and the tooltip go on that
    // parent, while the tabs, chips and cards go in the content.
    scene::Object& page = *content.parent();
    auto& menu = page.add<game::WeaponsMenuController>();
    categoryTabs(content, menu);
    filterRow(content, menu);

    scene::Object& cards = kit::uiObject(content, "AllContents");
    // Tabs and chips take two touch heights and the one step between them; the rest of the inset
    // is the gap above the cards.
    kit::fill(cards, {.top = 2 * Theme::touchTarget + Theme::space(3)});
    cards.add<ui::CanvasGroup>();
    kit::ListParts grid =
        kit::scrollGrid(cards, "WeaponsGrid", kit::kCardSize, "No weapons of this kind yet. Open cases to win some!");
    kit::fill(grid.object);
    // The cards stand in the middle of the page, whatever columns the screen's width leaves room for.
    if (auto* layout = grid.content.get<ui::GridLayout>()) layout->setChildAlignment({0.5f, 1});

    // Added to the page after the cards and outside their scrolling grid, so the tooltip can cover
    // the page and does not scroll with the cards.
    game::WeaponToolTipHolderController& holder = tooltip(page);
    holder.EditWeaponMenuControllerInst = weaponEditPopup(page.world());
    holder.WeaponCatalogMenuControllerInst = weaponCatalogPopup(page.world());

    // The list makes its cards through the makeCard function, so it needs no knowledge of the
    // kit's layout.
    auto& list = page.addConfigured<game::ShowWeaponsMenu>([&](game::ShowWeaponsMenu& l) {
        l.weaponsHolderInst = grid.content;
        l.makeCard = makeCard;
        l.ToolTipHolderInst = holder;
    });
    // Linked last, since the list needs the grid and the tooltip holder to exist first.
    menu.ShowWeaponsMenuInst = list;
    menu.allContentsTab = cards;
}

} // namespace scenes::inventory
