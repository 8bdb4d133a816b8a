// The HUD's buy menu, scoreboard and statistics screen.
#include "localization/LocalizeTextField.h"
#include "match/LevelData.h"
#include "match/RepresentPlayerInventory.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Data.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VectorShape.h"
#include "scenes/kit/ButtonLook.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Parts.h"
#include "scenes/kit/Theme.h"
#include "scenes/kit/WeaponPictureSlot.h"
#include "scenes/main_menu/MapPicture.h"
#include "scenes/match/MatchHud.h"
#include "state/GlobalVars.h"
#include "weapons/WeaponPictures.h"

#include <cstdlib>

namespace scenes::match {
namespace {

using core::Vec2;
using kit::Face;
using kit::LabelStyle;
using kit::Theme;
using kit::TypeSize;
using localization::localized;

// Five rows are what the board's height of 440 takes: the fifth ends 160 + 4 * 44 + 40 = 376 units
// below the top, just above the hint, which begins at 388. A sixth would run into it.
constexpr int kRowsPerSide = 5;
constexpr float kRowHeight = 44;

// The buy menu's wares stand as tiles in three columns under its five tabs, all 32 units in from the frame's edges:
// the gun's picture over its name and price.
constexpr float kShelfWidth = Theme::widestPanel - 2 * Theme::space(4);
// Three tiles and the two gaps between them fill the shelf exactly. The 3 must agree with the
// divisor that shelf() uses to split an index into row and column.
constexpr float kWareWidth = (kShelfWidth - 2 * Theme::space(1)) / 3;
// A tile is 176 units high, of which the caption strip takes the lowest 40.
constexpr float kWareHeight = Theme::space(22);
constexpr float kWareCaption = Theme::space(5);
// Sized for five tabs with four gaps. A sixth shelf in the shop file would put its tab beyond the
// right edge of the shelf area.
constexpr float kTabWidth = (kShelfWidth - 4 * Theme::space(1)) / 5;

// The scoreboard's two columns, side by side with 24 units between them and beside them.
constexpr float kColumnWidth = 428;
// The distance from the frame's middle to each column's middle: (428 + 24) / 2 = 226, which leaves
// 12 units on either side of the centre line.
constexpr float kColumnMiddle = (kColumnWidth + Theme::space(3)) / 2;

// The defaults give centred title-face text in the plain colour. Arguments are positional, so a
// caller that wants another face has to give colour and alignment too.
LabelStyle style(TypeSize size, core::Color color = Theme::text,
                 text::HorizontalAlign align = text::HorizontalAlign::Center, Face face = Face::Title) {
    return {.face = face, .size = size, .color = color, .horizontal = align};
}

// Creates, places and labels an object in one call. The text is returned so that callers can keep
// its address for a component or wrap the call in localized(). Offsets count upwards from the
// anchor, so a part hung from the top edge has a negative y.
ui::Text& at(scene::Object& parent, std::string_view name, std::string_view text, Vec2 anchor, Vec2 offset, Vec2 size,
             const LabelStyle& look) {
    scene::Object& object = kit::uiObject(parent, name);
    kit::placeAt(object, anchor, offset, size);
    return kit::label(object, text, look);
}

// The dimmer is a pointer target, so clicks beside the frame stop here and do not reach what lies
// behind the menu. Callers hang their parts on the returned frame, not on the menu.
scene::Object& dimmedFrame(scene::Object& menu, Vec2 size) {
    kit::shape(menu, Theme::dimmer, 0).setPointerTarget(true);
    scene::Object& frame = kit::uiObject(menu, "Frame");
    kit::placeAt(frame, {0.5f, 0.5f}, {0, 0}, size);
    kit::panel(frame);
    return frame;
}

// One item on sale: its name, its in-match weapon number (0 for kevlar) and its price.
struct Ware {
    std::string name;
    // The zero is used twice further down: it selects the vest's outline in warePicture and the
    // armour type in shelf.
    int weaponNum = 0;
    int price = 0;
};

// One tab of the buy menu. The wares keep the order of the file, which is also the order of the
// tiles.
struct Shelf {
    std::string category;
    std::vector<Ware> wares;
};

constexpr std::string_view kShopFile = "match/shop.json";
// The in-match number of the grenade, whose model the slot table leaves out.
constexpr int kGrenadeNumber = 23;

// The shop as its file gives it. A faulty file is logged with what is wrong, and its sound wares stay on sale; a ware
// without a price or a name is left out, so that nothing is ever sold for nothing.
const std::vector<Shelf>& shelves() {
    // Read on the first call and kept until the program ends, so an edit of the file shows only
    // after a restart, and references to the shelves stay valid.
    static const std::vector<Shelf> read = [] {
        std::vector<Shelf> made;
        const core::Data file = core::Data::loadAsset(kShopFile);
        for (const core::Data& row : file["shelves"].items()) {
            Shelf shelf{.category = row["category"].as<std::string>(), .wares = {}};
            for (const core::Data& item : row["wares"].items()) {
                Ware ware{.name = item["name"].as<std::string>(),
                          .weaponNum = item["weapon"].as<int>(),
                          .price = item["price"].as<int>()};
                // Weapon number 0 passes, as kevlar needs it, but a price of 0 does not.
                if (ware.name.empty() || ware.price <= 0 || ware.weaponNum < 0) {
                    item.reject("a ware needs a name, a weapon number and a price above zero");
                    // Only this ware is dropped; the rest of its shelf is still read.
                    continue;
                }
                shelf.wares.push_back(std::move(ware));
            }
            // A shelf left without wares, or without a category name, is dropped too, so no tab
            // opens on an empty list.
            if (!shelf.category.empty() && !shelf.wares.empty()) made.push_back(std::move(shelf));
        }
        return made;
    }();
    return read;
}

// The gun on sale as the cards show it, its muzzle to the right, over the base tier's colour as a card of the base
// tier shows it (dark metal reads against it), above the tile's caption; kevlar, which has no model, as a vest's
// outline. The picture dims with the tile when the player cannot afford it.
void warePicture(kit::ButtonParts& tile, int weaponNum) {
    const ui::Padding insets{
        .left = Theme::space(1), .right = Theme::space(1), .top = Theme::space(1), .bottom = kWareCaption};
    scene::Object& plate = kit::uiObject(tile.object, "PicturePlate");
    kit::fill(plate, insets);
    kit::shape(plate, Theme::tier(kit::Tier::Base)).setPointerTarget(false);
    // The button's own label already exists, so the plate has to be moved to the front of the
    // child order to be drawn behind it.
    plate.setSiblingIndex(0);
    // The picture stands 8 units further in than the plate on every side: 16 against 8 at the
    // left, right and top, and 48 against 40 at the bottom.
    const ui::Padding inside{.left = Theme::space(2),
                             .right = Theme::space(2),
                             .top = Theme::space(2),
                             .bottom = kWareCaption + Theme::space(1)};
    if (weaponNum == 0) {
        scene::Object& vest = kit::uiObject(tile.object, "WeaponPicture");
        kit::fill(vest, inside);
        // Dark as the guns' metal: two halves meeting under a low neck, the shoulder straps, a belt of pouches.
        auto& shape = vest.add<ui::VectorShape>();
        shape.setColor(Theme::ground);
        // Points are fractions of the picture's box with y upwards: the two halves rise from 0.1
        // to 0.7 and the straps go on to 0.93. The halves share the edge at x = 0.5, so moving it
        // in one means moving it in the other.
        shape.addPolygon({{0.27f, 0.1f}, {0.5f, 0.1f}, {0.5f, 0.6f}, {0.3f, 0.7f}, {0.25f, 0.55f}});
        shape.addPolygon({{0.5f, 0.1f}, {0.73f, 0.1f}, {0.75f, 0.55f}, {0.7f, 0.7f}, {0.5f, 0.6f}});
        shape.addPolygon({{0.3f, 0.68f}, {0.39f, 0.64f}, {0.41f, 0.93f}, {0.33f, 0.93f}});
        shape.addPolygon({{0.61f, 0.64f}, {0.7f, 0.68f}, {0.67f, 0.93f}, {0.59f, 0.93f}});
        // A shape takes one colour, so the pouches need a second one; as a child of the vest it is
        // drawn over it.
        scene::Object& belt = kit::uiObject(vest, "Pouches");
        kit::fill(belt);
        auto& pouches = belt.add<ui::VectorShape>();
        pouches.setColor(Theme::line);
        // Each pouch is 0.1 wide with 0.05 to the next, so the three together span 0.3 to 0.7,
        // centred on the vest.
        for (const float left : {0.3f, 0.45f, 0.6f})
            pouches.addRoundedRect({{left, 0.15f}, {left + 0.1f, 0.3f}}, 0.02f);
        return;
    }
    const auto found = state::GlobalVars.IndexToWeaponURL.find(weaponNum);
    // The grenade is tested first because the table has no entry to find for it. A number that is
    // in neither place becomes None, and its tile keeps the plate but gets no picture.
    const state::WeaponModel model = weaponNum == kGrenadeNumber ? state::WeaponModel::FragGrenade
                                     : found != state::GlobalVars.IndexToWeaponURL.end() ? found->second
                                                                                         : state::WeaponModel::None;
    if (model == state::WeaponModel::None) return;
    weapons::WeaponPictureImage& picture = kit::weaponPictureSlot(tile.object, inside);
    // The slot stands first among the tile's parts; the plate goes behind it.
    plate.setSiblingIndex(0);
    // The model is captured by value, so the callback does not depend on this function's locals.
    picture.show([model](weapons::WeaponPictures& pictures) { return pictures.icon(model); });
    // This makes the picture follow the tile's look; without it, only the button's own parts would
    // change with its state.
    if (auto* image = picture.object().get<ui::Image>()) tile.look.addContent(*image);
}

// Builds the tiles of one category and stores their list in category.list. Every tile gets its own
// sale component, which takes the click and knows both the money display and the list's check. The
// lists of all categories are placed on the same spot of the frame, so only one should be visible
// at a time.
void shelf(scene::Object& frame, const Shelf& shelf, ::match::BuyMenuRepresentPlayerMoney& money,
           ::match::BuyMenuController::Category& category) {
    scene::Object& list = kit::uiObject(frame, fmt::format("{}List", shelf.category));
    // A height of 400 holds two rows, 2 * 176 + 8 = 360, and so six wares. A seventh would hang
    // out below the list.
    kit::placeAt(list, {0.5f, 0}, {0, 32}, {kShelfWidth, 400});
    // The check is made before the tiles because each sale keeps a pointer to it; the check in
    // turn collects the sales in its buttons.
    auto& check = list.add<::match::CheckIfYouHaveMoneyForTheListedWeapons>();
    check.moneyInst = &money;
    int index = 0;
    for (const Ware& ware : shelf.wares) {
        // Tiles fill the list row by row: index 4 gives row 1 and column 1, the middle tile of the
        // second row.
        const auto [rowIndex, columnIndex] = std::div(index, 3);
        const auto column = static_cast<float>(columnIndex);
        const auto row = static_cast<float>(rowIndex);
        ++index;
        kit::ButtonParts button = kit::secondaryButton(list, ware.name, ware.name, std::nullopt, kWareWidth);
        kit::placeAt(button.object, {0, 1},
                     {column * (kWareWidth + Theme::space(1)), -row * (kWareHeight + Theme::space(1))},
                     {kWareWidth, kWareHeight});
        if (button.label) {
            // The button's label moves down into the caption strip and is aligned left, opposite
            // the price.
            kit::placeAt(button.label->object(), {0, 0}, {Theme::space(2), Theme::space(1)},
                         {kWareWidth - Theme::space(18), kWareCaption - Theme::space(1)});
            button.label->setAlignment(text::HorizontalAlign::Left, text::VerticalAlign::Middle);
        }
        warePicture(button, ware.weaponNum);
        scene::Object& price = kit::uiObject(button.object, "weaponPrice");
        kit::placeAt(price, {1, 0}, {-Theme::space(2), Theme::space(1)},
                     {Theme::space(15), kWareCaption - Theme::space(1)});
        // The text starts empty; the sale component below is given both this text and the price.
        ui::Text& priceText = kit::label(price, "", style(TypeSize::Body, Theme::good, text::HorizontalAlign::Right));
        // A price passes through as it is; "(Owned)" is a word.
        priceText.object().add<localization::LocalizeDynamicTextField>();
        auto& sale = button.object.add<::match::BuyWeaponButton>();
        sale.weaponNum = ware.weaponNum;
        sale.moneyForTheWeapon = ware.price;
        sale.priceText_txt = &priceText;
        sale.BuyMenuRepresentPlayerMoneyInst = &money;
        sale.CheckIfYouHaveMoneyForTheListedWeaponsInst = &check;
        sale.ButtonComponent = &button.button;
        // Guns and the grenade share the type None and are told apart by weaponNum; armour is the
        // one ware with a type of its own.
        sale.typeOfEquipment = ware.weaponNum == 0 ? ::match::EquipmentType::Armor : ::match::EquipmentType::None;
        button.button.onClick.subscribe(&sale, &::match::BuyWeaponButton::pressed);
        check.buttons.emplace_back(&sale);
    }
    category.list = &list;
}

} // namespace

// Builds the menu from the top down: title, money and category name, then a tab and a list for
// each shelf of the shop file. It copies hud.player and hud.menus into components and handlers, so
// both must be set before this is called.
scene::Object& buildBuyMenu(MatchHud& hud) {
    scene::Object& menu = menuObject(hud, "BuyMenu");
    scene::Object& frame = dimmedFrame(menu, {Theme::widestPanel, 600});
    localized(at(frame, "Title", "BUY", {0, 1}, {32, -20}, {200, 48},
                 style(TypeSize::Title, Theme::text, text::HorizontalAlign::Left)));
    auto& controller = frame.add<::match::BuyMenuController>();
    auto& money = frame.add<::match::BuyMenuRepresentPlayerMoney>();
    money.playerInst = hud.player;
    money.BuyMenuControllerInst = &controller;
    // The 96 units from the right keep the amount clear of the close button, which takes the same
    // corner.
    money.currentMoneyText = &at(frame, "Money", "$800", {1, 1}, {-96, -20}, {200, 48},
                                 style(TypeSize::Title, Theme::good, text::HorizontalAlign::Right));
    controller.categorySelectedText =
        &at(frame, "Category", "", {0.5f, 1}, {0, -20}, {240, 48}, style(TypeSize::Body, Theme::quietText));
    controller.categorySelectedText->object().add<localization::LocalizeDynamicTextField>();
    // The tabs' looks show which shelf is open: the look of a button owns its colours through every press.
    auto tabs = std::make_shared<std::vector<std::pair<std::string, core::Handle<kit::ButtonLook>>>>();
    // The lambda shares ownership of the vector, and each tab's click handler holds a copy of the
    // lambda. The list therefore outlives this function, and the first tab's handler also sees the
    // tabs that the loop adds after it.
    const auto showChosen = [tabs](std::string_view chosen) {
        for (const auto& [name, look] : *tabs) {
            // Every look is set on each change, not just the chosen one, so the tab that was open
            // before falls back to the secondary style.
            if (look) look->setStyle(name == chosen ? kit::mainActionStyle() : kit::secondaryStyle());
        }
    };
    float x = 32;
    for (const Shelf& wares : shelves()) {
        ::match::BuyMenuController::Category category{.name = std::string{wares.category}};
        kit::ButtonParts tab = kit::makeButton(frame, fmt::format("{}Tab", wares.category), wares.category,
                                               std::nullopt, {kTabWidth, 56}, kit::secondaryStyle(), TypeSize::Body);
        if (tab.label) localized(*tab.label);
        kit::placeAt(tab.object, {0, 1}, {x, -80}, tab.size);
        x += kTabWidth + Theme::space(1);
        tabs->emplace_back(wares.category, &tab.look);
        // The controller is captured by reference, which holds because it sits on the frame that
        // also carries the tabs. The name is a copy owned by the handler.
        tab.button.onClick.subscribe(&controller, [&controller, showChosen, name = std::string{wares.category}] {
            controller.changeCategory(name);
            showChosen(name);
        });
        // This has to come before the move below, since shelf() writes the finished list into the
        // category.
        shelf(frame, wares, money, category);
        controller.categories.push_back(std::move(category));
    }
    // Only the look of the first tab is set here, without a call to changeCategory. A shop without
    // shelves has no tabs and skips this.
    if (!tabs->empty()) showChosen(tabs->front().first);
    auto close = kit::closeButton(frame);
    kit::placeAt(close.object, {1, 1}, {-16, -16}, close.size);
    // The button hides nothing itself but leaves the change of menu to hud.menus.
    close.button.onClick.subscribe(hud.menus, [menus = hud.menus] { menus->OpenInGameMenu(); });

    // A weapon bought replaces the one in the same slot; the hand-over puts the new one into the player's hands.
    if (!::match::BuyWeaponButton::ThrowOldWeaponFromBuyMenu)
        ::match::BuyWeaponButton::ThrowOldWeaponFromBuyMenu = [](int weapon) {
            // The hook is static and set only while it is empty, so it can outlive this HUD. It
            // therefore captures nothing and looks up the inventory in the current world on each
            // call; where there is none, the call does nothing.
            if (auto* slots = scene::world().find<::match::RepresentPlayerInventory>())
                slots->ThrowOldWeaponFromBuyMenu(weapon);
        };
    return menu;
}

namespace {

// One side's column of the scoreboard: a header in the side's colour and five rows.
std::vector<::match::ScoreRow> column(scene::Object& frame, int team, bool withMoney) {
    // Team 1 stands left of the centre in its own colour; any other number gives the second side,
    // on the right.
    const bool first = team == 1;
    const float x = first ? -kColumnMiddle : kColumnMiddle;
    const core::Color colour = first ? Theme::team1 : Theme::team2;
    scene::Object& head = kit::uiObject(frame, first ? "Team1Head" : "Team2Head");
    // The header reaches from 112 to 152 units below the frame's top, which leaves 8 units before
    // the first row at 160.
    kit::placeAt(head, {0.5f, 1}, {x, -112}, {kColumnWidth, 40});
    kit::shape(head, colour.withAlpha(0.85f));
    localized(at(head, "Side", first ? "COUNTER-TERRORISTS" : "TERRORISTS", {0, 0.5f}, {12, 0}, {220, 36},
                 style(TypeSize::Body, Theme::ground, text::HorizontalAlign::Left)));
    // The heads use the same x offsets as the cells below, -148, -72 and -16, so that each figure
    // stands under its head. Change them in pairs.
    if (withMoney) at(head, "MoneyHead", "$", {1, 0.5f}, {-148, 0}, {80, 36}, style(TypeSize::Body, Theme::ground));
    localized(at(head, "KillsHead", "K", {1, 0.5f}, {-72, 0}, {48, 36}, style(TypeSize::Body, Theme::ground)));
    localized(at(head, "DeathsHead", "D", {1, 0.5f}, {-16, 0}, {48, 36}, style(TypeSize::Body, Theme::ground)));
    std::vector<::match::ScoreRow> rows;
    for (int i = 0; i < kRowsPerSide; ++i) {
        scene::Object& row = kit::uiObject(frame, fmt::format("{}Row{}", first ? "Team1" : "Team2", i + 1));
        // Rows step by 44 units but are 40 high, so 4 units show between them: the second begins
        // at 204.
        auto& rect = kit::placeAt(row, {0.5f, 1}, {x, -160 - kRowHeight * static_cast<float>(i)},
                                  {kColumnWidth, kRowHeight - 4});
        ::match::ScoreRow parts;
        // The row's parts are plain pointers to components owned by the frame's objects, so the
        // returned rows are good only as long as the frame lives.
        parts.rect = &rect;
        parts.background = &kit::shape(row, Theme::raisedPanel);
        parts.name = &at(row, "Name", "", {0, 0.5f}, {12, 0}, {180, 36},
                         style(TypeSize::Body, Theme::text, text::HorizontalAlign::Left, Face::Sentence));
        if (withMoney)
            parts.money =
                &at(row, "MoneyNum_Label", "", {1, 0.5f}, {-148, 0}, {80, 36}, style(TypeSize::Body, Theme::good));
        parts.kills = &at(row, "Kills", "", {1, 0.5f}, {-72, 0}, {48, 36}, style(TypeSize::Body));
        parts.deaths = &at(row, "Deaths", "", {1, 0.5f}, {-16, 0}, {48, 36}, style(TypeSize::Body, Theme::quietText));
        rows.push_back(parts);
    }
    return rows;
}

} // namespace

// Builds the board and gives FragsMenu the parts it has to change: the map and difficulty texts,
// the score, the rows of both sides and the closing hint. hud.menus and hud.roster must be set
// before the call.
scene::Object& buildScoreboard(MatchHud& hud) {
    scene::Object& menu = menuObject(hud, "FragsStatisticsMenu");
    scene::Object& frame = dimmedFrame(menu, {Theme::widestPanel, 440});
    // Inside the callback, menu means the component and hides the menu object of the same name
    // outside, so the parts are hung on the frame.
    auto& board = frame.addConfigured<::match::FragsMenu>([&](::match::FragsMenu& menu) {
        menu.RootUI_Inst = hud.menus;
        menu.LevelDataComponentInst = hud.roster;
        // Rows of both sides share one background, since the column's header already shows the
        // side; the local player has a darker shade of the action colour.
        menu.CT_Sprite = Theme::raisedPanel;
        menu.T_Sprite = Theme::raisedPanel;
        menu.localPlayerColor = Theme::shade(Theme::mainAction, -0.55f);
        menu.mapNameText = &at(frame, "Map", "", {0, 1}, {24, -16}, {260, 32},
                               style(TypeSize::Body, Theme::quietText, text::HorizontalAlign::Left));
        menu.difficultyTextInst = &at(frame, "Difficulty", "", {1, 1}, {-72, -16}, {260, 32},
                                      style(TypeSize::Body, Theme::quietText, text::HorizontalAlign::Right));
        menu.difficultyTextInst->object().add<localization::LocalizeDynamicTextField>();
        scene::Object& rounds = kit::uiObject(frame, "Rounds");
        kit::placeAt(rounds, {0.5f, 1}, {0, -16}, {240, 64});
        menu.CT_RoundsWonText =
            &at(rounds, "CT", "0", {0.5f, 0.5f}, {-48, 0}, {80, 60}, style(TypeSize::Display, Theme::team1));
        // The colon never changes, so no pointer to it is kept.
        at(rounds, "Colon", ":", {0.5f, 0.5f}, {0, 0}, {24, 60}, style(TypeSize::Display));
        menu.T_RoundsWonText =
            &at(rounds, "T", "0", {0.5f, 0.5f}, {48, 0}, {80, 60}, style(TypeSize::Display, Theme::team2));
        menu.RoundsHolderInst = &rounds;
        scene::Object& time = kit::uiObject(frame, "TimeHolder");
        // The same place and size as the rounds holder: the two are alternatives and would cover
        // each other if both were active. The component is given both holders.
        kit::placeAt(time, {0.5f, 1}, {0, -16}, {240, 64});
        localized(at(time, "Mode", "DEATHMATCH", {0.5f, 0.5f}, {0, 0}, {240, 56}, style(TypeSize::Title)));
        menu.TimeHolderInst = &time;
        menu.CT_FragsHolders = column(frame, 1, true);
        menu.T_FragsHolders = column(frame, 2, true);
        scene::Object& hint = kit::uiObject(frame, "PressToContinue");
        kit::placeAt(hint, {0.5f, 0}, {0, 12}, {480, 40});
        localized(kit::label(hint, "Close the board to see your results",
                             style(TypeSize::Body, Theme::mainAction, text::HorizontalAlign::Center, Face::Sentence)));
        // The hint starts hidden, and the component keeps a pointer by which it can be shown.
        hint.setActive(false);
        menu.pressToContinueObj = &hint;
    });
    auto close = kit::closeButton(frame);
    kit::placeAt(close.object, {1, 1}, {-8, -8}, close.size);
    // Closing goes through the component instead of just hiding the menu, so whatever
    // closeFragsMenu does is not skipped.
    close.button.onClick.subscribe(&board, &::match::FragsMenu::closeFragsMenu);
    return menu;
}

// Builds the screen at the end of a match: result, map, three figures, progress to the next level
// and the button to the main menu. The controller sits on the menu object while the parts hang on
// the frame inside it. hud.roster must be set first.
scene::Object& buildStatistics(MatchHud& hud) {
    scene::Object& menu = menuObject(hud, "GameOverStatistics");
    scene::Object& frame = dimmedFrame(menu, {880, 560});
    // The source is added before the controller on the same object, and is kept from sounding as
    // soon as the menu wakes.
    menu.add<audio::AudioSource>().playOnAwake = false;
    auto& screen = menu.addConfigured<::match::GameOverStatisticsMenuController>(
        [&](::match::GameOverStatisticsMenuController& stats) {
            stats.LevelDataInst = hud.roster;
            stats.GameTypeLabel = &at(frame, "Result", "", {0.5f, 1}, {0, -24}, {600, 64}, style(TypeSize::Display));
            stats.GameTypeLabel->setRichText(true);
            stats.difficultyTextInst =
                &at(frame, "Difficulty", "", {0.5f, 1}, {0, -92}, {400, 28},
                    style(TypeSize::Body, Theme::quietText, text::HorizontalAlign::Center, Face::Sentence));
            stats.difficultyTextInst->object().add<localization::LocalizeDynamicTextField>();
            stats.mapNameText =
                &at(frame, "MapName", "", {0.5f, 1}, {0, -120}, {400, 28},
                    style(TypeSize::Body, Theme::quietText, text::HorizontalAlign::Center, Face::Sentence));
            scene::Object& plate = kit::uiObject(frame, "MapPlate");
            kit::placeAt(plate, {0, 1}, {24, -24}, {192, 108});
            stats.mapPlateInst = &plate;
            // A function stands in for a table of sprites: it draws the picture for the map's name
            // into the plate whenever it is called.
            stats.mapPlatesSprites = [](scene::Object& area, std::string_view map) {
                main_menu::mapPicture(area, map);
            };
            // Three figures of the match, side by side.
            const auto figure = [&](std::string_view name, std::string_view caption, float x, core::Color colour) {
                // The boxes are 240 wide and their middles 264 apart, which leaves 24 units
                // between them.
                scene::Object& box = kit::uiObject(frame, name);
                kit::placeAt(box, {0.5f, 1}, {x, -168}, {240, 120});
                kit::shape(box, Theme::raisedPanel);
                localized(at(box, "Caption", caption, {0.5f, 1}, {0, -8}, {220, 28},
                             style(TypeSize::Caption, Theme::quietText)));
                // Only the value's text is returned, as the caption is fixed once it is localized.
                return &at(box, "Value", "0", {0.5f, 0}, {0, 12}, {220, 64}, style(TypeSize::Display, colour));
            };
            stats.killsMadeThisGameText = figure("Kills", "KILLS", -264, Theme::text);
            stats.battlePointsEarnedText = figure("BattlePoints", "BATTLE POINTS", 0, Theme::tier(kit::Tier::Rare));
            stats.goldEarnedText = figure("Gold", "GOLD WON", 264, Theme::gold);
            scene::Object& level = kit::uiObject(frame, "Level");
            kit::placeAt(level, {0.5f, 1}, {0, -312}, {784, 96});
            kit::shape(level, Theme::raisedPanel);
            localized(at(level, "LevelCaption", "LEVEL", {0, 1}, {16, -8}, {120, 24},
                         style(TypeSize::Caption, Theme::quietText, text::HorizontalAlign::Left)));
            stats.playerLevelNum = &at(level, "LevelNum", "1", {0, 0}, {16, 8}, {120, 56},
                                       style(TypeSize::Display, Theme::text, text::HorizontalAlign::Left));
            scene::Object& bar = kit::uiObject(level, "Progress");
            kit::placeAt(bar, {0, 0.5f}, {160, -8}, {360, 16});
            kit::shape(bar, Theme::line, 8);
            scene::Object& fill = kit::uiObject(bar, "Fill");
            kit::fill(fill);
            auto& filled = kit::shape(fill, Theme::tier(kit::Tier::Rare), 8);
            // A filled image shows a share of itself along one axis, so progress can change
            // without resizing the object. The fill therefore covers the whole bar.
            filled.setType(ui::Image::Type::Filled);
            filled.setFillMethod(ui::Image::FillMethod::Horizontal);
            stats.playerExperienceFillBar = &filled;
            stats.experienceToNextLvlText =
                &at(level, "Progress", "", {0, 0.5f}, {160, 22}, {360, 24},
                    style(TypeSize::Caption, Theme::quietText, text::HorizontalAlign::Left));
            localized(at(level, "RewardsCaption", "NEXT LEVEL", {1, 1}, {-16, -8}, {220, 24},
                         style(TypeSize::Caption, Theme::quietText, text::HorizontalAlign::Right)));
            scene::Object& rewards = kit::uiObject(level, "Rewards");
            kit::placeAt(rewards, {1, 0}, {-16, 8}, {220, 52});
            stats.nextLevelRewardsHolder = &rewards;
            stats.rewardImage = [](scene::Object& holder, std::string_view prize) {
                // The children are counted before the new one is added, so the first reward gets
                // index 0 at the right edge and each further one stands 56 units to its left, 48
                // of picture and 8 of gap. Four fit, 3 * 56 + 48 = 216 of 220 units. Children left
                // from an earlier filling would push the new ones along.
                const int index = holder.childCount();
                scene::Object& item = kit::uiObject(holder, prize);
                kit::placeAt(item, {1, 0.5f}, {-56.0f * static_cast<float>(index), 0}, {48, 48});
                kit::shape(item, Theme::panel);
                // The prize's name is read in two parts: its start gives the tier and "Key"
                // anywhere in it gives the icon. "RareKey" would show a key in the rare colour. A
                // name without "Key" shows a case, and one with none of the three known beginnings
                // takes the special tier.
                const bool key = prize.find("Key") != std::string_view::npos;
                const kit::Tier tier = prize.starts_with("Common") ? kit::Tier::Common
                                       : prize.starts_with("Rare") ? kit::Tier::Rare
                                       : prize.starts_with("Epic") ? kit::Tier::Epic
                                                                   : kit::Tier::Special;
                kit::iconChild(item, key ? kit::Icon::Key : kit::Icon::Case, Theme::tier(tier), 36);
            };
        });
    auto next = kit::mainActionButton(frame, "ContinueButton", "CONTINUE", kit::Icon::Forward);
    if (next.label) localized(*next.label);
    kit::placeAt(next.object, {0.5f, 0}, {0, 24}, next.size);
    // The handler needs the controller, which is why the button is wired after addConfigured has
    // returned it.
    next.button.onClick.subscribe(&screen, &::match::GameOverStatisticsMenuController::goToMainMenuCalled);
    return menu;
}

} // namespace scenes::match
