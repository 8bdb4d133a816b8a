/*
 * Builds the player's info page and the popup that changes the player's name. The page puts a name
 * plate along the top and two record panels side by side below it. The functions create the
 * labels, bars and buttons, then hand them to controllers as handles or references, so no player
 * name, level or score is read here. A click on the name goes to the display-name controller,
 * which holds the path of the popup's template, and the popup's buttons lead to a controller of
 * their own.
 */
#include "localization/LocalizeTextField.h"
#include "menus/CustomPopUpMenuController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Indicators.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Parts.h"
#include "scenes/settings/EditorPopups.h"
#include "scenes/settings/SettingsScreens.h"
#include "settings/ChangePlayerNamePopUpController.h"
#include "settings/PlayerInfoMenuController.h"
#include "settings/PlayerShortInfo.h"
#include "settings/PlayerStats.h"

#include <array>

namespace scenes::settings {

namespace {

namespace kit = scenes::kit;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;
using ::settings::PlayerInfoMenuController;

// The record panels start below the plate by this height plus a gap, so changing it moves them as
// well.
constexpr float kNameHeight = 88;
constexpr float kRowHeight = 48;
constexpr core::Vec2 kNamePopupSize{640, 360};
// The next level's prizes stand between the level's caption and its number.
constexpr float kPrizeRow = 120;
// Three icons take 84 of the row's 120 units, which leaves 36 for the gaps between them.
constexpr float kPrizeIcon = 28;
constexpr float kNamePopupFadeTime = 0.5f; // seconds

using localization::localized;

// Returns the empty value label for the caller to keep; the caption stays private to the row. Both
// labels lie in the same row object, the caption at its default alignment and the value at the
// right. `key` serves twice, as the row's object name and as the caption that gets localized.
ui::Text& statRow(scene::Object& parent, std::string_view key) {
    scene::Object& row = kit::uiObject(parent, key);
    kit::setPreferredSize(row, {0, kRowHeight});
    localized(kit::labelChild(row, "Label", key, {.face = Face::Sentence, .color = Theme::quietText}));
    return kit::labelChild(row, "Value", "",
                           {.face = Face::Title, .size = TypeSize::Title, .horizontal = text::HorizontalAlign::Right});
}

// Where one kind of play's numbers go; the profile's controller fills them.
struct RecordFields {
    // These members are references to the controller's own handles. Assigning through them sets
    // the controller's fields, even though recordPanel takes the struct as const.
    core::Handle<ui::Image>& ratioFill;
    // Callers fill the struct by position, and these five share one type, so two swapped entries
    // would still compile and show one number under another's caption.
    core::Handle<ui::Text>&ratio, &kills, &deaths, &headshots, &games;
};

// One kind of play: its title, kills, deaths, headshots, games, and the ratio over its bar.
void recordPanel(scene::Object& parent, std::string_view name, std::string_view title, const RecordFields& fields,
                 float anchorX) {
    // `anchorX` picks the half of the page: 0 spans 0 to 0.5, and 0.5 spans 0.5 to 1.
    scene::Object& panel = kit::uiObject(parent, name);
    kit::fill(panel, {.top = kNameHeight + Theme::space(3)}).setAnchors({anchorX, 0}, {anchorX + 0.5f, 1});
    // Only the edge facing the middle is pulled in, by space(1) on each panel, so the two stand
    // twice that apart while their outer edges stay flush with the page. The top offset repeats
    // the room left for the name plate.
    panel.get<ui::RectTransform>()->setOffsets({anchorX > 0 ? Theme::space(1) : 0, 0},
                                               {anchorX > 0 ? 0 : -Theme::space(1), -kNameHeight - Theme::space(3)});
    kit::panel(panel);
    auto& column = panel.add<ui::ColumnLayout>();
    column.setPadding({Theme::space(3), Theme::space(3), Theme::space(2), Theme::space(2)});
    column.setSpacing(Theme::space(1));
    // The title, the rows and the bar ask for a width of 0, so their width has to come from the
    // column.
    column.setFillsAcross(true);
    scene::Object& head = kit::uiObject(panel, "Title");
    kit::setPreferredSize(head, {0, Theme::space(5)});
    localized(kit::label(head, title, {.face = Face::Title, .size = TypeSize::Title}));
    // The order of these calls is the order of the rows in the column; the ratio comes last so
    // that its number stands directly over its bar.
    fields.kills = statRow(panel, "Kills");
    fields.deaths = statRow(panel, "Deaths");
    fields.headshots = statRow(panel, "Headshots");
    fields.games = statRow(panel, "Games Played");
    fields.ratio = statRow(panel, "Ratio");
    // The bar starts at 0 with an empty caption, and only its fill is passed on, since the row
    // above already shows the ratio as text.
    kit::ProgressParts bar = kit::progressBar(panel, "RatioBar", 0, "", 320);
    kit::setPreferredSize(bar.object, {0, Theme::space(3)});
    fields.ratioFill = bar.fill;
}

// A prize's tier by the start of its name: "CommonCase", "RareKey" and so on.
core::Color prizeColour(std::string_view prize) {
    // No entry is the beginning of another, so their order does not matter. A longer tier name
    // that starts with one of these would have to stand before it, because the first match wins.
    constexpr std::array<std::pair<std::string_view, kit::Tier>, 4> tiers{{{"Common", kit::Tier::Common},
                                                                           {"Rare", kit::Tier::Rare},
                                                                           {"Epic", kit::Tier::Epic},
                                                                           {"Special", kit::Tier::Special}}};
    for (const auto& [name, tier] : tiers)
        if (prize.starts_with(name)) return Theme::tier(tier);
    // Reached by an empty name or an unlisted beginning; the match is case-sensitive, so "rareKey"
    // ends here while "RareKey" gets the Rare colour.
    return Theme::tier(kit::Tier::Base);
}

} // namespace

// Adds its controllers to `content` and to the plate, so they belong to the page's own objects.
// Handles are filled in as the parts are created, which is why each controller is set up next to
// the parts it needs.
void playerInfoPage(scene::Object& content) {
    // The name plate: the name the others see, a pencil to change it, and the battle-point level.
    scene::Object& plate = kit::uiObject(content, "NamePlate");
    kit::alongTop(plate, kNameHeight, 0, 0);
    kit::panel(plate, true);
    localized(kit::labelChild(plate, "Caption", "DISPLAY NAME",
                              {.face = Face::Title,
                               .size = TypeSize::Caption,
                               .color = Theme::quietText,
                               .vertical = text::VerticalAlign::Top},
                              {.left = Theme::space(3), .top = Theme::space(1)}));
    // Unlike the captions around it, this button's text is not localized: its label becomes the
    // field for the player's own name.
    kit::ButtonParts name = kit::secondaryButton(plate, "PlayerName", "Player Name", Icon::Star, 440);
    kit::placeAt(name.object, {0, 0}, {Theme::space(2), Theme::space(1)}, name.size);
    auto& display =
        content.addConfigured<::settings::PlayerDisplayNameController>([&](::settings::PlayerDisplayNameController& d) {
            d.playerNameText = *name.label;
            // registerSettingsPopups files namePopup under this same path, so the two must keep
            // using the one constant.
            d.popupTemplate = kNamePopUp;
        });
    name.button.onClick.subscribe(&display, &::settings::PlayerDisplayNameController::playerNameClicked);

    // The level and its prizes are read when the page shows, after the menu has counted the last match in.
    auto& shortInfo = plate.add<::settings::PlayerShortInfo>();
    scene::Object& level = kit::uiObject(plate, "Level");
    kit::placeAt(level, {1, 0.5f}, {-Theme::space(3), 0}, {360, Theme::space(8)});
    // The bottom inset equals the height of the progress bar placed below, which keeps the caption
    // and the number clear of it.
    localized(kit::labelChild(level, "Caption", "Level",
                              {.face = Face::Title, .color = Theme::quietText, .vertical = text::VerticalAlign::Top},
                              {.bottom = Theme::space(4)}));
    shortInfo.playerLevelNum = kit::labelChild(level, "Number", "",
                                               {.face = Face::Title,
                                                .size = TypeSize::Title,
                                                .horizontal = text::HorizontalAlign::Right,
                                                .vertical = text::VerticalAlign::Top},
                                               {.bottom = Theme::space(4)});
    kit::ProgressParts points = kit::progressBar(level, "Progress", 0, "", 360);
    kit::placeAt(points.object, {0.5f, 0}, {}, {360, Theme::space(4)});
    shortInfo.playerExperienceFillBar = points.fill;
    shortInfo.experienceToNextLvlText = points.label;

    // The next level's prizes: a case or key icon in its tier's colour for each.
    scene::Object& prizes = kit::uiObject(level, "NextLevelRewards");
    // Centred at the top edge, between the caption at the left and the number at the right, which
    // share the same strip.
    kit::placeAt(prizes, {0.5f, 1}, {}, {kPrizeRow, Theme::space(4)});
    auto& row = prizes.add<ui::RowLayout>();
    row.setSpacing(Theme::space(1));
    row.setChildAlignment({0.5f, 0.5f});
    shortInfo.nextLevelRewardsHolder = prizes;
    // Captures nothing and uses only constants and free functions, so it can be called long after
    // this function has returned. "EpicKey" gives a key in the Epic colour and "EpicCase" a case
    // in the same colour; a name without the "Key" ending also gets the case.
    shortInfo.makePrizeIcon = [](scene::Object& holder, std::string_view prize) {
        scene::Object& icon = kit::uiObject(holder, prize);
        kit::setPreferredSize(icon, {kPrizeIcon, kPrizeIcon});
        kit::iconChild(icon, prize.ends_with("Key") ? Icon::Key : Icon::Case, prizeColour(prize), kPrizeIcon);
    };

    // Has to exist before the panels are built, as recordPanel writes the new labels straight into
    // its fields.
    auto& records = content.add<PlayerInfoMenuController>();
    // The entries follow the order of RecordFields: ratio fill, ratio, kills, deaths, headshots,
    // games.
    recordPanel(content, "SinglePlayer", "Practice Statistics",
                {records.SP_killDeathsRatioImageFiller, records.SP_killDeathsRatio_txt, records.SP_kills_txt,
                 records.SP_deaths_txt, records.SP_headshots_txt, records.SP_gamesPlayed_txt},
                0);
    recordPanel(content, "Online", "Multiplayer Statistics",
                {records.MP_killDeathsRatioImageFiller, records.MP_killDeathsRatio_txt, records.MP_kills_txt,
                 records.MP_deaths_txt, records.MP_headshots_txt, records.MP_gamesPlayed_txt},
                0.5f);
}

// Cancel and Confirm both go to the name controller, which is given a `close` function to shut the
// popup. Confirm is therefore not tied to closing here: the controller has the alert text and the
// close function side by side and decides between them.
void namePopup(scene::Object& root) {
    kit::PopupParts popup = kit::popupFrame(root, "Set your Display Name", kNamePopupSize);
    // One above the in-match settings popup, which uses this order less one.
    root.get<ui::Canvas>()->setSortOrder(kEditorSortOrder);
    localized(popup.title);
    // The name popup fades more slowly than the other popups.
    auto& closing =
        root.addConfigured<menus::CustomPopUpMenuController>([](auto& c) { c.alphaFadeTime = kNamePopupFadeTime; });
    // With the frame's own close button hidden, the buttons left are Cancel and Confirm, and both
    // pass through the controller.
    popup.close.object.setActive(false);

    scene::Object& field = kit::uiObject(popup.body, "NameField");
    kit::alongTop(field, Theme::touchTarget, 0, Theme::space(2));
    // The input field sits on this same object, so its panel has to accept pointer presses.
    kit::panel(field, true).setPointerTarget(true);
    auto& input = field.add<ui::InputField>();
    ui::Text& typed = kit::labelChild(field, "Text", "", {.face = Face::Title, .size = TypeSize::Title},
                                      {.left = Theme::space(2), .right = Theme::space(2)});
    input.setTextComponent(&typed);
    scene::Object& alert = kit::uiObject(popup.body, "Alert");
    // The offset counts the field's height and the space(2) above it; the remainder is the gap
    // between field and alert.
    kit::alongTop(alert, Theme::space(6), 0, Theme::touchTarget + Theme::space(4));
    ui::Text& alertText = kit::label(alert, "", {.face = Face::Sentence, .color = Theme::bad, .wraps = true});
    // The alert starts empty and gets its text at run time, so it takes the dynamic component
    // rather than the one for fixed captions.
    alertText.object().add<localization::LocalizeDynamicTextField>();

    kit::ButtonParts cancel = kit::secondaryButton(popup.actions, "CancelName", "Cancel");
    localized(*cancel.label);
    kit::ButtonParts confirm =
        kit::mainActionButton(popup.actions, "ConfirmName", "Confirm", Icon::Check, kit::kSecondaryWidth);
    localized(*confirm.label);
    auto& controller = root.addConfigured<::settings::ChangePlayerNamePopUpController>(
        [&](::settings::ChangePlayerNamePopUpController& c) {
            c.playerNameInputField = input;
            c.alert_txt = alertText;
            c.cancelBtn = cancel.object;
            // Holds a reference to the closing component, which is good as long as both components
            // live on the same root.
            c.close = [&closing] { closing.ClosePopUpMenu(); };
        });
    confirm.button.onClick.subscribe(&controller, &::settings::ChangePlayerNamePopUpController::setPlayerName);
    cancel.button.onClick.subscribe(&controller, &::settings::ChangePlayerNamePopUpController::cancelChangeName);
}

} // namespace scenes::settings
