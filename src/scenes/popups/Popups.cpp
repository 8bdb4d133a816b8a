/*
 * Holds the builders of the popups that are created by resource path, and registers them together
 * with the reward popups, the case templates and the skin tile. A builder receives an empty root,
 * lays out the kit's parts on it, then adds the controller and gives it handles to the texts and
 * holders it will fill, with the buttons subscribed to its methods. Texts known in advance are
 * localized as they are made, while the alert, question, level and effect start with empty labels
 * for their controllers. Prize icons and effect images are dressed later through callbacks handed
 * to the controllers.
 */
#include "scenes/popups/Popups.h"

#include "localization/ChooseLanguageMenuController.h"
#include "localization/LocalizeTextField.h"
#include "menus/AlertMessagePopUpController.h"
#include "menus/CustomPopUpMenuController.h"
#include "menus/EarnItemEffectController.h"
#include "menus/LevelUpPopUpController.h"
#include "menus/QuestionPopUpController.h"
#include "menus/SceneNames.h"
#include "menus/SplashScreenMenuController.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/Panels.h"
#include "scenes/main_menu/CasesPage.h"
#include "scenes/popups/BlueprintsPopUps.h"
#include "scenes/popups/RewardPopups.h"
#include "scenes/popups/Spinner.h"
#include "state/GlobalVars.h"

#include <array>
#include <cstdlib>

namespace scenes::popups {

namespace {

namespace kit = scenes::kit;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;

// The loading popup covers everything, so nothing can be pressed while a scene loads.
constexpr int kLoadingSortOrder = 100;
// An alert tells of trouble, such as with the saved progress, before the rewards and editors that open with a menu;
// the loading cover still hides it while a scene loads.
constexpr int kAlertSortOrder = 30;
constexpr float kSpinnerSize = 72;
// Seventeen languages in rows of five under the globe's band: the chooser fits the narrowest screen with its buttons
// wide enough that the longest name hardly shrinks.
constexpr int kLanguageCount = 17;
constexpr int kLanguageColumns = 5;
constexpr float kColumns = kLanguageColumns;
// Rounds up to whole rows: (17 + 5 - 1) / 5 is 21 / 5, so 4 rows, the last one holding two
// buttons.
constexpr int kLanguageRowCount = (kLanguageCount + kLanguageColumns - 1) / kLanguageColumns;
constexpr float kLanguageRows = kLanguageRowCount;
constexpr float kGlobeBand = 96;
constexpr core::Vec2 kLanguageButton{160, 64};
// The frame is sized from its contents: five buttons of 160 make 800 across, plus four gaps and
// two side margins; four rows of 64 make 256 down, plus the globe's band, three gaps and the
// bottom margin. The insets and spacing in `languageChooser` use the same amounts and must change
// with these, or the grid no longer fits.
constexpr core::Vec2 kChooserSize{kColumns * kLanguageButton.x + (kColumns - 1) * Theme::space(2) + 2 * Theme::space(3),
                                  kGlobeBand + (kLanguageRows * kLanguageButton.y) +
                                      (kLanguageRows - 1) * Theme::space(2) + Theme::space(3)};
constexpr core::Vec2 kLevelUpSize{560, 440};
constexpr float kPrizeIconSize = 88;
// `earnItemEffect` lays these out in rows of five centred for two rows, so another count needs its
// offsets changed too.
constexpr int kEffectIcons = 10;
constexpr float kEffectIconSize = 32;

using localization::localized;

void loadingPopup(scene::Object& root) {
    kit::screenCanvas(root, kLoadingSortOrder);
    scene::Object& cover = kit::uiObject(root, "Cover");
    kit::fill(cover);
    cover.add<ui::Image>().setColor(Theme::ground);
    scene::Object& spinner = kit::uiObject(root, "Spinner");
    kit::placeAt(spinner, {0.5f, 0.5f}, {0, Theme::space(4)}, {kSpinnerSize, kSpinnerSize});
    auto& ring = spinner.add<ui::VectorShape>();
    ring.setColor(Theme::mainAction);
    // The arc covers 270 of the 360 degrees; the gap is what makes the turning visible, as a
    // closed ring would look still.
    ring.addRing({0.5f, 0.5f}, 0.45f, 0.1f, 0, 270);
    spinner.add<Spinner>();
    scene::Object& caption = kit::uiObject(root, "Caption");
    kit::placeAt(caption, {0.5f, 0.5f}, {0, -Theme::space(5)}, {480, Theme::space(6)});
    localized(kit::label(caption, "LOADING...",
                         {.face = Face::Title, .size = TypeSize::Title, .horizontal = text::HorizontalAlign::Center}));
}

void alertPopup(scene::Object& root) {
    kit::MessagePopupParts parts = kit::alertPopup(root, "", "", "Close");
    // The canvas is set after the kit has built the popup, so that the alert's own sort order is
    // the one set last.
    kit::screenCanvas(root, kAlertSortOrder);
    localized(*parts.confirm->label);
    // The message is empty here and is written while the game runs, so it takes the dynamic
    // localizer, unlike the button whose text is fixed.
    parts.message.object().add<localization::LocalizeDynamicTextField>();
    root.addConfigured<menus::AlertMessagePopUpController>([&](menus::AlertMessagePopUpController& alert) {
        alert.alertMessageText = parts.message;
        alert.closeButton = parts.confirm->button;
        parts.confirm->button.onClick.subscribe(&alert, &menus::AlertMessagePopUpController::DestroyClicked);
    });
}

void questionPopup(scene::Object& root) {
    kit::MessagePopupParts parts = kit::questionPopup(root, "", "", "Confirm", "Cancel");
    localized(*parts.confirm->label);
    localized(*parts.cancel->label);
    // As with the alert, the question's text arrives after building, while the two button labels
    // are known now and localized above.
    parts.message.object().add<localization::LocalizeDynamicTextField>();
    root.addConfigured<menus::QuestionPopUpController>([&](menus::QuestionPopUpController& question) {
        question.questionText = parts.message;
        parts.confirm->button.onClick.subscribe(&question, &menus::QuestionPopUpController::confirmClicked);
        parts.cancel->button.onClick.subscribe(&question, &menus::QuestionPopUpController::cancelClicked);
    });
}

// The terms are accepted as the popup starts, and the holder of its text hides at once.
void privacyPopup(scene::Object& root) {
    kit::screenCanvas(root, kit::kPopupSortOrder);
    scene::Object& holder = kit::uiObject(root, "PrivacyHolder");
    kit::fill(holder);
    localized(kit::label(holder, "Privacy Policy & Terms and Conditions",
                         {.face = Face::Title, .horizontal = text::HorizontalAlign::Center}));
    // The holder is handed over inside the configuring callback, because the controller needs it
    // from its start in order to hide it.
    root.addConfigured<menus::PrivacyPopUpController>(
        [&](menus::PrivacyPopUpController& privacy) { privacy.privacyHolder = holder; });
}

// The code serves three ends: it names the button's object, is looked up to find the chosen
// language, and is what a click passes to the chooser.
struct Language {
    std::string_view code;
    std::string_view name; // In the language itself.
};

// The array is sized by `kLanguageCount`. A further row without a higher count does not compile,
// while a count above the rows leaves empty entries that would turn into blank buttons. The
// chooser grows by itself: 18 to 20 languages still take four rows, 21 take five.
constexpr std::array<Language, kLanguageCount> kLanguages{{{"EN", "English"},
                                                           {"RU", "Русский"},
                                                           {"BR", "Português (Brasil)"},
                                                           {"PT", "Português"},
                                                           {"TU", "Türkçe"},
                                                           {"PL", "Polski"},
                                                           {"BG", "Български"},
                                                           {"DE", "Deutsch"},
                                                           {"FR", "Français"},
                                                           {"IT", "Italiano"},
                                                           {"ES", "Español"},
                                                           {"RO", "Română"},
                                                           {"CN", "中文"},
                                                           {"JP", "日本語"},
                                                           {"KR", "한국어"},
                                                           {"IN", "हिन्दी"},
                                                           {"TH", "ไทย"}}};

// Seventeen buttons, each a language's own name. On the first launch there is no way out but a choice; from the
// settings the chooser can be closed.
void languageChooser(scene::Object& root) {
    kit::PopupParts popup = kit::popupFrame(root, "", kChooserSize);
    auto& chooser = root.add<localization::ChooseLanguageMenuController>();
    scene::Object& globe = kit::uiObject(popup.frame, "Globe");
    kit::placeAt(globe, {0.5f, 1}, {0, -Theme::space(1)}, {Theme::space(7), Theme::space(7)});
    kit::iconChild(globe, Icon::MapPin, Theme::mainAction, Theme::space(5));
    popup.close.object.setName("CloseLanguages");
    // The closing behaviour is added and wired only if a language has been chosen before.
    // Otherwise the close button is hidden and has no handler from here, which leaves the choice
    // itself as the way out.
    if (state::GlobalVars.isLanguageChoosed) {
        auto& closer = root.add<menus::CustomPopUpMenuController>();
        popup.close.button.onClick.subscribe(&closer, &menus::CustomPopUpMenuController::ClosePopUpMenu);
    } else {
        popup.close.object.setActive(false);
    }
    // The top inset keeps the grid below the globe, and the other three are the margins that
    // `kChooserSize` allows for.
    kit::fill(popup.body,
              {.left = Theme::space(3), .right = Theme::space(3), .top = kGlobeBand, .bottom = Theme::space(3)});
    auto& grid = popup.body.add<ui::GridLayout>();
    grid.setCellSize(kLanguageButton);
    grid.setColumns(kLanguageColumns);
    grid.setSpacing({Theme::space(2), Theme::space(2)});
    for (const Language& language : kLanguages) {
        // The flag is asked first, so that on the first launch no button is highlighted, even if
        // `languageChoosed` already holds a value that matches one of the codes.
        const bool chosen = state::GlobalVars.isLanguageChoosed &&
                            localization::ChooseLanguageMenuController::languageOfCode(language.code) ==
                                state::GlobalVars.languageChoosed;
        kit::ButtonParts button =
            chosen ? kit::mainActionButton(popup.body, language.code, language.name, {}, kLanguageButton.x)
                   : kit::secondaryButton(popup.body, language.code, language.name, {}, kLanguageButton.x);
        // The chooser sits on the same root as the buttons, so the reference lasts as long as the
        // popup; the code is copied into the callback as its own string.
        button.button.onClick.subscribe(
            &chooser, [&chooser, code = std::string{language.code}] { chooser.chooseLanguage(code); });
    }
}

// Reads a prize's name as a tier followed by a kind and draws it: "RareKey" starts with "Rare",
// leaves "Key", and gets a key icon in the rare colour on a darkened plate. No tier's word begins
// another one, so the order of the table does not matter.
void dressPrize(scene::Object& icon, std::string_view prize) {
    const std::array<std::pair<std::string_view, kit::Tier>, 4> tiers{{{"Common", kit::Tier::Common},
                                                                       {"Rare", kit::Tier::Rare},
                                                                       {"Epic", kit::Tier::Epic},
                                                                       {"Special", kit::Tier::Special}}};
    for (const auto& [word, tier] : tiers) {
        if (!prize.starts_with(word)) continue;
        const std::string_view kind = prize.substr(word.size());
        // A name with a known tier but another ending, such as "RareCoin", leaves the icon bare,
        // and so does a name that matches no tier at all.
        if (kind != "Case" && kind != "Key") return;
        kit::shape(icon, Theme::shade(Theme::tier(tier), -0.55f));
        kit::iconChild(icon, kind == "Case" ? Icon::Case : Icon::Key, Theme::tier(tier), kPrizeIconSize * 0.6f);
        return;
    }
}

// Just an empty square of fixed size, which gives the row something to lay out; `dressPrize` puts
// the plate and the picture on it later.
void prizeIcon(scene::Object& root) {
    root.add<ui::RectTransform>();
    kit::setPreferredSize(root, {kPrizeIconSize, kPrizeIconSize});
}

void levelUpPopup(scene::Object& root) {
    kit::PopupParts popup = kit::popupFrame(root, "LEVEL UP!", kLevelUpSize);
    localized(popup.title);
    popup.title.setColor(Theme::mainAction);
    auto& column = popup.body.add<ui::ColumnLayout>();
    // The column stretches its children across, which is why the preferred sizes below give a
    // width of 0 and a height alone.
    column.setFillsAcross(true);
    column.setSpacing(Theme::space(1));
    scene::Object& caption = kit::uiObject(popup.body, "LevelCaption");
    kit::setPreferredSize(caption, {0, Theme::space(3)});
    localized(
        kit::label(caption, "LEVEL",
                   {.face = Face::Title, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center}));
    scene::Object& number = kit::uiObject(popup.body, "LevelNum");
    kit::setPreferredSize(number, {0, Theme::space(8)});
    ui::Text& levelNum = kit::label(
        number, "", {.face = Face::Title, .size = TypeSize::Display, .horizontal = text::HorizontalAlign::Center});
    scene::Object& rewardsCaption = kit::uiObject(popup.body, "RewardsCaption");
    kit::setPreferredSize(rewardsCaption, {0, Theme::space(3)});
    localized(
        kit::label(rewardsCaption, "Rewards",
                   {.face = Face::Title, .color = Theme::quietText, .horizontal = text::HorizontalAlign::Center}));
    scene::Object& holder = kit::uiObject(popup.body, "Rewards");
    // The holder is as high as one prize icon even while it is empty, so the popup's layout does
    // not jump when the icons are added.
    kit::setPreferredSize(holder, {0, kPrizeIconSize});
    auto& row = holder.add<ui::RowLayout>();
    row.setSpacing(Theme::space(2));
    row.setChildAlignment({0.5f, 0.5f});
    kit::ButtonParts close =
        kit::mainActionButton(popup.actions, "CloseLevelUp", "Close", Icon::Check, kit::kSecondaryWidth);
    localized(*close.label);
    root.addConfigured<menus::LevelUpPopUpController>([&](menus::LevelUpPopUpController& levelUp) {
        levelUp.LevelNumText = levelNum;
        levelUp.levelUpRewardsHolder = holder;
        // This path must stay the same as the one `registerPopups` gives to `prizeIcon`, or the
        // level-up popup finds no template for its icons.
        levelUp.prizeIconPrefab = "Prefabs/PopUpMenus/LevelUpPrizeIcon";
        levelUp.dressPrizeIcon = dressPrize;
        // The button below and the frame's own close button share one handler, so both ways of
        // leaving do the same.
        close.button.onClick.subscribe(&levelUp, &menus::LevelUpPopUpController::closeButtonClicked);
        popup.close.button.onClick.subscribe(&levelUp, &menus::LevelUpPopUpController::closeButtonClicked);
    });
}

// Diamonds and experience have looks of their own, and any other kind falls through to the gold
// coin.
void dressEffectImage(scene::Object& image, menus::ImageEffectType kind) {
    const Icon icon = kind == menus::ImageEffectType::diamondsEffect     ? Icon::Diamond
                      : kind == menus::ImageEffectType::experienceEffect ? Icon::Star
                                                                         : Icon::Coin;
    const core::Color color = kind == menus::ImageEffectType::diamondsEffect     ? Theme::diamond
                              : kind == menus::ImageEffectType::experienceEffect ? Theme::good
                                                                                 : Theme::gold;
    // The shape is reused if the image already has one, so the same image can be dressed again for
    // another kind.
    auto& shape = image.getOrAdd<ui::VectorShape>();
    // The new colour takes over the shape's present alpha, so that dressing an image does not undo
    // a fade.
    shape.setColor(color.withAlpha(shape.color().a));
    kit::drawIcon(shape, icon);
}

void earnItemEffect(scene::Object& root) {
    // One step above the ordinary popups, so that the flying icons are drawn over the popup they
    // come from.
    kit::screenCanvas(root, kit::kPopupSortOrder + 1);
    scene::Object& icons = kit::uiObject(root, "Images");
    for (int i = 0; i < kEffectIcons; ++i) {
        scene::Object& icon = kit::uiObject(icons, "Icon");
        const auto [row, column] = std::div(i, 5);
        // Ten icons make two rows of five about the holder's centre: x runs from -24 to 24 and y
        // is -6 or 6. The eighth, i = 7, is in row 1 and column 2, so it stands at {0, 6}. The
        // steps of 12 are smaller than the icons, which makes them overlap as a heap.
        kit::placeAt(icon, {0, 0}, {static_cast<float>(column) * 12 - 24, static_cast<float>(row) * 12 - 6},
                     {kEffectIconSize, kEffectIconSize});
        kit::fill(kit::uiObject(icon, "Image"));
    }
    scene::Object& texts = kit::uiObject(root, "Texts");
    kit::placeAt(texts, {0, 0}, {}, {200, Theme::space(5)});
    // The insets divide the 200 units of the text holder: the sign gets 200 - 168 = 32 at the
    // left, the value 200 - 24 - 40 = 136 from x = 24, and the last 40 are left for the kind's
    // icon.
    ui::Text& sign = kit::labelChild(texts, "Sign", "", {.face = Face::Title, .size = TypeSize::Title}, {.right = 168});
    ui::Text& value =
        kit::labelChild(texts, "Value", "", {.face = Face::Title, .size = TypeSize::Title}, {.left = 24, .right = 40});
    scene::Object& kind = kit::uiObject(texts, "Kind");
    kit::placeAt(kind, {1, 0.5f}, {}, {Theme::space(4), Theme::space(4)});
    root.addConfigured<menus::EarnItemEffectController>([&](menus::EarnItemEffectController& effect) {
        effect.ImagesEffectHolder = icons;
        effect.isValuePositiveTextField = sign;
        effect.valueEffectTextField = value;
        effect.valueImageType = kind;
        effect.textHolder = texts;
        effect.dressImage = dressEffectImage;
        effect.coinsSound = "ui/click";
        effect.diamondsSound = "ui/click";
        auto& world = root.world();
        // The three targets are looked up by name once, as the effect is built. A screen without
        // one of them leaves that handle empty, and renaming the objects on the menus breaks the
        // link without a compile error.
        effect.GoldCoinsRectTransform = world.findByName("Gold");
        effect.DiamondsRectTransform = world.findByName("Diamonds");
        effect.ExperiencePlayerRectTransform = world.findByName("LevelBadge");
    });
}

} // namespace

// Must run before code creates any of these popups by path, since a path is tied to its builder
// here.
void registerPopups(scene::Registry& registry) {
    registry.addTemplate(menus::kLoadingScenePopUp, loadingPopup);
    registry.addTemplate(menus::kAlertMessagePopUp, alertPopup);
    registry.addTemplate(menus::kQuestionPopUp, questionPopup);
    registry.addTemplate(menus::kPrivacyAndTermsPopUp, privacyPopup);
    registry.addTemplate(menus::kChooseLanguagePopUp, languageChooser);
    registry.addTemplate(menus::kLevelUpPopUp, levelUpPopup);
    // The same literal stands in `levelUpPopup`; change the two together.
    registry.addTemplate("Prefabs/PopUpMenus/LevelUpPrizeIcon", prizeIcon);
    registry.addTemplate(menus::kEarnItemEffect, earnItemEffect);
    registerRewardPopups(registry);
    main_menu::registerCaseTemplates(registry);
    registry.addTemplate(kSkinTile, skinTile);
}

} // namespace scenes::popups
