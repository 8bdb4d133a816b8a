/*
 * Fills a body with the settings: a tab bar and three pages, of which one is active at a time. A
 * single menu controller on the body is created first, because the switches and buttons report to
 * it and it keeps the handles of the switches. Switches take their starting state from the
 * blackboard while the page is built. Sliders and level arrows work through small components on
 * their own rows instead of the menu controller.
 */
#include "localization/LocalizeTextField.h"
#include "menus/SceneNames.h"
#include "platform/scene/World.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/Bars.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Parts.h"
#include "scenes/settings/SettingsScreens.h"
#include "settings/GetSetGlobalVars.h"
#include "settings/SettingsMenuController.h"
#include "settings/SwitcherWithArrows_AntialisingQualitySettings.h"
#include "settings/SwitcherWithArrows_TextureQualitySettings.h"
#include "state/GlobalVars.h"

#include <array>

namespace scenes::settings {

namespace {

namespace kit = scenes::kit;
using kit::Icon;
using kit::Theme;
using ::settings::GetSetGlobalVars;
using ::settings::SenseSliderType;
using ::settings::SettingsMenuController;
using ::settings::SwitcherWithArrows_AntialisingQualitySettings;
using ::settings::SwitcherWithArrows_TextureQualitySettings;

// Two columns side by side in the popup's body, which fits the narrowest screen, 4:3.
constexpr float kColumnWidth = 416;
// What is left of the column once each side has given up a button's width and a gap, so the slider
// fits between minus and plus.
constexpr float kSliderWidth = kColumnWidth - 2 * (Theme::touchTarget + Theme::space(1));

// Returns a reference, so each read sees the blackboard's state at that moment.
state::Blackboard& vars() { return state::GlobalVars; }

using localization::localized;

// `anchorX` is the column's left edge as a share of the page: 0 gives the left half and 0.5 the
// right one.
scene::Object& column(scene::Object& page, std::string_view name, float anchorX) {
    scene::Object& object = kit::uiObject(page, name);
    kit::fill(object).setAnchors({anchorX, 0}, {anchorX + 0.5f, 1});
    auto& layout = object.add<ui::ColumnLayout>();
    layout.setSpacing(Theme::space(1));
    layout.setChildAlignment({0.5f, 1});
    layout.setPadding({Theme::space(1), Theme::space(1), Theme::space(1), Theme::space(1)});
    return object;
}

// The starting value goes in before the handler is subscribed, so building the row does not call
// the handler. The returned handle is what the menu controller keeps.
core::Handle<ui::Toggle> toggle(scene::Object& parent, std::string_view name, std::string_view text, bool on,
                                SettingsMenuController& menu, void (SettingsMenuController::*handler)(bool)) {
    kit::ToggleParts row = kit::toggleRow(parent, name, text, on, kColumnWidth);
    localized(row.label);
    row.toggle.onValueChanged.subscribe(&menu, handler);
    return row.toggle;
}

// A slider on a blackboard number with minus and plus buttons that step it while held.
void senseSlider(scene::Object& parent, std::string_view name, std::string_view text, SenseSliderType type, float min,
                 float max) {
    scene::Object& row = kit::uiObject(parent, name);
    // Wide enough for the slider and both buttons; the children are placed by anchors inside the
    // row, so the row must state its own size.
    kit::setPreferredSize(row, {kColumnWidth, Theme::touchTarget + Theme::space(1)});
    kit::ButtonParts minus = kit::iconButton(row, "Minus", Icon::Minus);
    kit::placeAt(minus.object, {0, 0}, {}, minus.size);
    kit::ButtonParts plus = kit::iconButton(row, "Plus", Icon::Plus);
    kit::placeAt(plus.object, {1, 0}, {}, plus.size);
    // Built at its minimum, since no stored number is read in this function. The binding below
    // connects the slider to its number, which `type` selects.
    kit::SliderParts slider = kit::sliderRow(row, "Slider", text, min, max, min, true, kSliderWidth);
    kit::placeAt(slider.object, {0.5f, 0}, {}, {kSliderWidth, Theme::touchTarget + Theme::space(1)});
    localized(slider.label);
    auto& binding = row.addConfigured<GetSetGlobalVars>([&](GetSetGlobalVars& b) {
        b.slider = slider.slider;
        b.displayValueTxt = slider.value;
        b.SliderType = type;
    });
    // The new value in the argument is ignored because the binding holds the slider itself.
    // Subscribing after the binding is configured means its slider and type are set before the
    // first change arrives.
    slider.slider.onValueChanged.subscribe(&binding, [&binding](float) { binding.setGlobalSensitivityValue(); });
    auto& minusEvents = minus.object.add<ui::PointerEvents>();
    // Press and release come as a pair: the first starts the stepping and the second stops it. A
    // plain click handler could not tell how long the button is held.
    minusEvents.pressed.subscribe(&binding, [&binding](const ui::PointerEvent&) { binding.startStopDecrease(true); });
    minusEvents.released.subscribe(&binding, [&binding](const ui::PointerEvent&) { binding.startStopDecrease(false); });
    auto& plusEvents = plus.object.add<ui::PointerEvents>();
    plusEvents.pressed.subscribe(&binding, [&binding](const ui::PointerEvent&) { binding.startStopIncrease(true); });
    plusEvents.released.subscribe(&binding, [&binding](const ui::PointerEvent&) { binding.startStopIncrease(false); });
}

// A level's arrows: the switcher of the level reads the stored value when it starts, and stores and applies each step.
template <class Switcher>
void levelRow(scene::Object& parent, std::string_view name) {
    // Made with an empty text, which the switcher supplies through `labelTextField`; since that
    // text changes with each step, the label uses the dynamic localizing component.
    kit::SwitcherParts row = kit::arrowSwitcher(parent, name, "", kColumnWidth);
    row.value.object().add<localization::LocalizeDynamicTextField>();
    auto& switcher = row.object.addConfigured<Switcher>([&](Switcher& s) { s.labelTextField = row.value; });
    // A type used as Switcher must offer `labelTextField`, `leftButtonClicked` and
    // `rightButtonClicked`, with the left one as the step down.
    row.decrease.button.onClick.subscribe(&switcher, &Switcher::leftButtonClicked);
    row.increase.button.onClick.subscribe(&switcher, &Switcher::rightButtonClicked);
}

kit::ButtonParts wideButton(scene::Object& parent, std::string_view name, std::string_view text, Icon icon) {
    kit::ButtonParts button = kit::secondaryButton(parent, name, text, icon, kColumnWidth);
    localized(*button.label);
    // The column lays out its children by preferred size, so the button's own size is passed on to
    // it.
    kit::setPreferredSize(button.object, button.size);
    return button;
}

} // namespace

void settingsTabs(scene::Object& body, bool inMatch, std::function<void()> openLayoutEditor) {
    auto& menu = body.addConfigured<SettingsMenuController>([inMatch](SettingsMenuController& m) {
        // In a match this is off, and the close button of the in-match popup does the saving.
        m.savesWhenTheGameIsLeft = !inMatch;
        m.languageChooserTemplate = menus::kChooseLanguagePopUp;
        m.adjustControlsTemplate = kLayoutEditorPopUp;
        m.customizeCrosshairTemplate = kCrosshairEditorPopUp;
    });
    // The position in this list ties a tab to its page: entry 1 here, "GraphicsTab" below and
    // `pages[1]` belong together. Adding a tab means extending the three arrays and the bar's
    // width of 3 tabs.
    constexpr std::array<kit::TabSpec, 3> specs{
        {{"General", Icon::Gear}, {"Graphics", Icon::Star}, {"Controls", Icon::Crosshair}}};
    kit::TabBarParts tabs = kit::tabBar(body, "Tabs", specs);
    kit::placeAt(tabs.object, {0, 1}, {}, {3 * kit::kTabWidth, Theme::touchTarget});
    for (kit::ButtonParts& tab : tabs.tabs)
        localized(*tab.label);

    std::array<scene::Object*, 3> pages{};
    const std::array<std::string_view, 3> names{"GeneralTab", "GraphicsTab", "ControlsTab"};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i] = &kit::uiObject(body, names[i]);
        kit::fill(*pages[i], {.top = Theme::touchTarget + Theme::space(1)});
        // The first page is shown from the start, without waiting for a selection.
        pages[i]->setActive(i == 0);
    }
    // Copies the array of page pointers, because the local array is gone by the time a tab is
    // chosen. Choosing 1 marks that tab, turns page 1 on and turns pages 0 and 2 off.
    tabs.bar.onSelected.subscribe(&tabs.bar, [pages, bar = &tabs.bar](int chosen) {
        bar->showSelected(chosen);
        for (std::size_t i = 0; i < pages.size(); ++i)
            pages[i]->setActive(static_cast<int>(i) == chosen);
    });

    // General: sound and language on the left, the editors on the right.
    scene::Object& generalLeft = column(*pages[0], "Left", 0);
    // A switch needs three parts that agree: the handle in the menu, the flag on the blackboard
    // and the handler. The handlers share one signature, so a mismatched one would compile and
    // change a different setting.
    menu.soundsToggle = toggle(generalLeft, "Sound", "Music and Sounds", vars().isSoundActivated, menu,
                               &SettingsMenuController::toggleTheSound);
    menu.bloodToggle =
        toggle(generalLeft, "Blood", "Blood", vars().isBloodActivated, menu, &SettingsMenuController::toggleTheBlood);
    if (!inMatch) {
        kit::ButtonParts language = wideButton(generalLeft, "Language", "Language: English", Icon::MapPin);
        language.button.onClick.subscribe(&menu, &SettingsMenuController::chooseLanguage);
    }
    scene::Object& generalRight = column(*pages[0], "Right", 0.5f);
    kit::ButtonParts crosshair = wideButton(generalRight, "CustomizeCrosshair", "Crosshair", Icon::Crosshair);
    crosshair.button.onClick.subscribe(&menu, &SettingsMenuController::activateCustomizeCrosshair);
    kit::ButtonParts layout = wideButton(generalRight, "AdjustControls", "Buttons - Position/Size/Alpha", Icon::Gear);
    // An empty function tests as false, so callers that pass none get the controller's popup. The
    // function is moved because it is not needed again here.
    if (openLayoutEditor)
        layout.button.onClick.subscribe(&menu, std::move(openLayoutEditor));
    else
        layout.button.onClick.subscribe(&menu, &SettingsMenuController::activateAdjustControlls);

    // Graphics: the levels on the left, the switches on the right.
    scene::Object& graphicsLeft = column(*pages[1], "Left", 0);
    // The switcher type alone decides which level a row controls; the name only labels the object.
    levelRow<SwitcherWithArrows_AntialisingQualitySettings>(graphicsLeft, "Antialiasing");
    levelRow<SwitcherWithArrows_TextureQualitySettings>(graphicsLeft, "TextureQuality");
    menu.capFPSto30Toggle = toggle(graphicsLeft, "CapFPS", "Set Target FPS to 30 (default is 60)",
                                   vars().isFPScappedTo30, menu, &SettingsMenuController::toggleTheCapFPS);
    scene::Object& graphicsRight = column(*pages[1], "Right", 0.5f);
    menu.envDecalsToggle = toggle(graphicsRight, "Decals", "Environment Decals", vars().isDecalsActivated, menu,
                                  &SettingsMenuController::toggleTheDecals);
    menu.envEffectsToggle = toggle(graphicsRight, "Effects", "Environment Effects", vars().isEffectsActivated, menu,
                                   &SettingsMenuController::toggleTheEffects);

    // Controls: the look on the left, the buttons' behaviour on the right.
    scene::Object& controlsLeft = column(*pages[2], "Left", 0);
    // Sensitivities start at 1, so the slider cannot bring them to zero. Zoom stops at 50 where
    // plain aiming goes to 100.
    senseSlider(controlsLeft, "SenseX", "Aim Sensitivity X:", SenseSliderType::senseX, 1, 100);
    senseSlider(controlsLeft, "SenseY", "Aim Sensitivity Y:", SenseSliderType::senseY, 1, 100);
    senseSlider(controlsLeft, "ZoomX", "Zoom Sensitivity X:", SenseSliderType::senseZoom_X, 1, 50);
    senseSlider(controlsLeft, "ZoomY", "Zoom Sensitivity Y:", SenseSliderType::senseZoom_Y, 1, 50);
    // Aim assist is the one slider here that reaches 0.
    senseSlider(controlsLeft, "AutoAim", "Aim Assist Sensitivity:", SenseSliderType::autoAim, 0, 10);
    // The lowest position is half of the highest, which bounds how far the scale can be reduced.
    senseSlider(controlsLeft, "ScreenScale", "Screen Scale %:", SenseSliderType::screenScale, 5, 10);
    scene::Object& controlsRight = column(*pages[2], "Right", 0.5f);
    // These switches are built the same way in and out of a match; `inMatch` affects only the
    // language button and the saving.
    menu.secondaryAttackToggle =
        toggle(controlsRight, "SecondaryAttack", "Secondary Attack Button", vars().useAttackSecondaryButton, menu,
               &SettingsMenuController::toggleTheSecondaryAttack);
    menu.useLookOnAttackToggle = toggle(controlsRight, "AttackLook", "Use Look on Primary Attack Button",
                                        vars().attackButtonUseLook, menu, &SettingsMenuController::toggleAttackLook);
    menu.useLookOnJumpToggle = toggle(controlsRight, "JumpLook", "Use Look on Jump Button", vars().jumpButtonUseLook,
                                      menu, &SettingsMenuController::toggleJumpLook);
    menu.useLookOnBombToggle = toggle(controlsRight, "BombLook", "Use Look on Bomb/Defuse Button",
                                      vars().bombC4ButtonUseLook, menu, &SettingsMenuController::toggleBombLook);
    menu.useLookOnCrouchToggle = toggle(controlsRight, "CrouchLook", "Use Look on Crouch Button",
                                        vars().crouchButtonUseLook, menu, &SettingsMenuController::toggleCrouchLook);
}

} // namespace scenes::settings
