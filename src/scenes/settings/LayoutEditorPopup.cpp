#include "localization/LocalizeTextField.h"
#include "menus/CustomPopUpMenuController.h"
#include "menus/PopUpMenuController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Parts.h"
#include "scenes/settings/EditorPopups.h"
#include "scenes/settings/SizePanelPlacement.h"
#include "settings/CheckIsMovementJoystickStatic.h"
#include "settings/CrosshairPreview.h"
#include "settings/DragHandeler.h"
#include "settings/ReorderShooterControls.h"
#include "settings/ResizeUIButtonsController.h"

#include <array>

namespace scenes::settings {

namespace {

namespace kit = scenes::kit;
using kit::Face;
using kit::Icon;
using kit::Theme;
using kit::TypeSize;
using ::settings::ButtonSizeSliders;
using ::settings::ReorderShooterControls;
using ::settings::ResizeUIButtonsController;
using ::settings::TouchButtonSpec;
using ::settings::TouchLayout;
using ::settings::UIButtonType;

// The editor's own controls sit in the band between the top buttons and the crosshair, where no button starts, and
// the sizing panel left of the crosshair, so that both the tapped button and the crosshair stay in view. For a button
// that it would cover there, the panel moves right of the crosshair, then above the bar, then to the bottom.
constexpr float kPanelWidth = 368;
constexpr float kPanelHeight = 2 * (Theme::touchTarget + Theme::space(2));
constexpr float kPanelShift = 232;
constexpr float kBarDrop = 208;
constexpr float kUnderBar = -kBarDrop - Theme::touchTarget - Theme::space(1);
constexpr float kOverBar = -kBarDrop + kPanelHeight + Theme::space(2);
constexpr float kAtBottom = -Theme::referenceHeight + kPanelHeight + Theme::space(2);
// The bar stands left of the middle, clear of the grenade button on the right even on a 4:3 screen.
constexpr float kBarShift = 144;
constexpr float kJoystickRowWidth = 200;
constexpr float kBarButtonWidth = 160;
constexpr float kBarWidth = kJoystickRowWidth + 2 * kBarButtonWidth + Theme::touchTarget + 3 * Theme::space(2);
constexpr float kCrosshairTarget = 96;
constexpr float kStickSize = 200;
constexpr core::Vec2 kStickPlace{220, 24}; // Between the run and crouch buttons.
// The HUD's buttons are translucent discs over the fight; the copy looks the same.
constexpr float kButtonFill = 0.55f;
// The share of a button's shorter side kept free between its rim and its words.
constexpr float kWordsInset = 0.14f;

using localization::localized;

scene::Object& hudButton(scene::Object& canvas, const TouchButtonSpec& spec) {
    scene::Object& button = kit::uiObject(canvas, spec.name);
    button.add<ui::CanvasGroup>();
    const bool round = spec.extent.x == spec.extent.y;
    ui::Image& disc =
        kit::shape(button, Theme::ground.withAlpha(kButtonFill), round ? spec.extent.x / 2 : Theme::corner);
    disc.setPointerTarget(true);
    scene::Object& rim = kit::uiObject(button, "Rim");
    kit::fill(rim);
    kit::shape(rim, Theme::text, round ? spec.extent.x / 2 : Theme::corner).setRingWidth(2);
    // The words keep clear of the rim within the button's shorter side, and shrink to fit the smallest button.
    const float shorter = std::min(spec.extent.x, spec.extent.y);
    scene::Object& words = kit::uiObject(button, "Words");
    kit::placeAt(words, {0.5f, 0.5f}, {}, core::Vec2{shorter * (1 - 2 * kWordsInset)});
    kit::label(words, spec.words,
               {.face = Face::Title, .size = TypeSize::Title, .horizontal = text::HorizontalAlign::Center});
    return button;
}

} // namespace

void layoutEditorPopup(scene::Object& root) {
    // Scaled as the match's HUD is, so that each button lands where the fight will show it.
    kit::screenCanvas(root, kEditorSortOrder).get<ui::Canvas>()->setKeepsReferenceInView(true);
    root.add<ui::CanvasGroup>();
    auto& closing = root.add<menus::AdjustControlsPopUpMenuController>();
    layoutEditor(root).onClick.subscribe(&closing, &menus::CustomPopUpMenuController::ClosePopUpMenu);
}

void inMatchLayoutEditor(scene::Object& menu, std::function<void()> backToSettings) {
    // Each time the switcher shows it, it fades in from the transparency its last closing left.
    menu.add<ui::CanvasGroup>();
    menu.add<menus::PopUpMenuController>();
    ui::Button& close = layoutEditor(menu);
    auto& reorder = *menu.get<ReorderShooterControls>();
    reorder.openSettingsMenu = std::move(backToSettings);
    close.onClick.subscribe(&reorder, &ReorderShooterControls::closeAdjustControllsMenu);
}

ui::Button& layoutEditor(scene::Object& root) {
    // A plain backdrop like the match's sky and ground, so that the buttons are judged against a scene.
    scene::Object& sky = kit::uiObject(root, "Backdrop");
    kit::fill(sky);
    sky.add<ui::Image>().setColor(Theme::raisedPanel);
    scene::Object& ground = kit::uiObject(root, "Ground");
    kit::fill(ground).setAnchors({0, 0}, {1, 0.42f});
    ground.add<ui::Image>().setColor(Theme::panel);

    scene::Object& hud = kit::uiObject(root, "HudCopy");
    kit::fill(hud);

    // The crosshair: it fades but keeps its place and size.
    scene::Object& crosshair = kit::uiObject(hud, "Crosshair");
    kit::placeAt(crosshair, {0.5f, 0.5f}, {}, {kCrosshairTarget, kCrosshairTarget});
    crosshair.add<ui::CanvasGroup>();
    crosshair.add<ui::Image>().setColor(core::kWhite.withAlpha(0));
    crosshair.get<ui::Image>()->setPointerTarget(true);
    scene::Object& crosshairPicture = kit::uiObject(crosshair, "Picture");
    kit::fill(crosshairPicture);
    crosshairPicture.setLocalScale({1.5f, 1.5f, 1});
    ::settings::CrosshairPreview::draw(crosshairPicture, ::settings::CrosshairSettings::fromStored(state::GlobalVars));

    // The size and transparency of the tapped button, at the top middle where no button starts.
    scene::Object& panel = kit::uiObject(root, "SizePanel");
    kit::placeAt(panel, {0.5f, 1}, {-kPanelShift, kUnderBar}, {kPanelWidth, kPanelHeight});
    kit::panel(panel).setPointerTarget(true);
    auto& panelColumn = panel.add<ui::ColumnLayout>();
    panelColumn.setPadding({Theme::space(2), Theme::space(2), Theme::space(1), Theme::space(1)});
    kit::SliderParts size = kit::sliderRow(panel, "Size", "Size:", TouchLayout::kSmallestSize,
                                           TouchLayout::kLargestSize, 1, false, kPanelWidth - Theme::space(4));
    localized(size.label);
    kit::SliderParts alpha = kit::sliderRow(panel, "Alpha", "Alpha:", TouchLayout::kFaintestAlpha,
                                            TouchLayout::kOpaqueAlpha, 1, false, kPanelWidth - Theme::space(4));
    localized(alpha.label);
    auto& sliders = root.addConfigured<ButtonSizeSliders>([&](ButtonSizeSliders& s) {
        s.sizeSlider = size.slider;
        s.alphaSlider = alpha.slider;
        s.sizeHolder = size.object;
        s.alphaHolder = alpha.object;
    });
    auto& placement = root.addConfigured<SizePanelPlacement>([&](SizePanelPlacement& p) {
        p.panel = panel.get<ui::RectTransform>();
        p.largestScale = TouchLayout::kLargestSize;
        for (const float height : {kUnderBar, kOverBar, kAtBottom})
            for (const float side : {-kPanelShift, kPanelShift})
                p.places.push_back({side, height});
    });
    panel.setActive(false);

    // The bar of the editor: the static joystick, reset, save and close.
    scene::Object& bar = kit::uiObject(root, "EditorBar");
    kit::placeAt(bar, {0.5f, 1}, {-kBarShift, -kBarDrop}, {kBarWidth, Theme::touchTarget});
    auto& row = bar.add<ui::RowLayout>();
    row.setSpacing(Theme::space(2));
    row.setChildAlignment({0.5f, 0.5f});
    kit::ToggleParts joystick = kit::toggleRow(bar, "StaticJoystick", "Static joystick", false, kJoystickRowWidth);
    localized(joystick.label);
    // The static joystick's place, shown while the switch is on; a dynamic one appears wherever the thumb lands.
    scene::Object& stick = kit::uiObject(hud, "StaticJoystickPicture");
    kit::placeAt(stick, {0, 0}, kStickPlace, {kStickSize, kStickSize});
    kit::shape(stick, Theme::text, kStickSize / 2).setRingWidth(2);
    scene::Object& knob = kit::uiObject(stick, "Knob");
    kit::placeAt(knob, {0.5f, 0.5f}, {}, {kStickSize / 3, kStickSize / 3});
    kit::shape(knob, Theme::text.withAlpha(kButtonFill), kStickSize / 6);
    root.addConfigured<::settings::CheckIsMovementJoystickStatic>([&](::settings::CheckIsMovementJoystickStatic& c) {
        c.ToggleInst = joystick.toggle;
        c.JoystickGraphic = stick;
    });
    kit::ButtonParts reset = kit::secondaryButton(bar, "ResetLayout", "RESET", Icon::Back, kBarButtonWidth);
    localized(*reset.label);
    kit::setPreferredSize(reset.object, reset.size);
    kit::ButtonParts save = kit::mainActionButton(bar, "SaveLayout", "SAVE", Icon::Check, kBarButtonWidth);
    localized(*save.label);
    kit::setPreferredSize(save.object, save.size);
    kit::ButtonParts close = kit::closeButton(bar, "CloseLayout");
    kit::setPreferredSize(close.object, close.size);

    std::array<core::Handle<ui::RectTransform>, TouchLayout::kButtonCount> buttons;
    // The tapped button's rim takes the main action's colour, so the player sees which one the sliders change.
    auto rims = std::make_shared<std::vector<core::Handle<ui::Image>>>();
    const auto mark = [rims](scene::Object& tapped) {
        for (const auto& rim : *rims)
            if (rim) rim->setColor(&rim->object() == tapped.findChild("Rim") ? Theme::mainAction : Theme::text);
    };
    const auto& specs = TouchLayout::buttons();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        scene::Object& button = hudButton(hud, specs[i]);
        rims->emplace_back(button.findChild("Rim")->get<ui::Image>());
        ReorderShooterControls::applyTo(*button.get<ui::RectTransform>(), specs[i], state::GlobalVars);
        buttons[i] = button.get<ui::RectTransform>();
        button.add<::settings::DragHandeler>();
        if (!specs[i].kind) continue;
        auto& resize = button.addConfigured<ResizeUIButtonsController>([&](ResizeUIButtonsController& r) {
            r.theTypeOfTheButton = static_cast<int>(*specs[i].kind);
            r.sliders = sliders;
        });
        button.getOrAdd<ui::PointerEvents>().clicked.subscribe(
            &resize, [&resize, &button, mark, panelObject = &panel, &placement](const ui::PointerEvent&) {
                panelObject->setActive(true);
                placement.serve(*button.get<ui::RectTransform>());
                mark(button);
                resize.showSliderForResize();
            });
    }
    auto& crosshairResize = crosshair.addConfigured<ResizeUIButtonsController>([&](ResizeUIButtonsController& r) {
        r.theTypeOfTheButton = static_cast<int>(UIButtonType::crosshairButton);
        r.sliders = sliders;
    });
    crosshair.getOrAdd<ui::PointerEvents>().clicked.subscribe(
        &crosshairResize, [&crosshairResize, panelObject = &panel, &placement, &crosshair](const ui::PointerEvent&) {
            panelObject->setActive(true);
            placement.serve(*crosshair.get<ui::RectTransform>());
            crosshairResize.showSliderForResize();
        });

    auto& reorder = root.addConfigured<ReorderShooterControls>([&](ReorderShooterControls& r) {
        r.buttons = buttons;
        r.movementJoystickToggle = joystick.toggle;
        r.adjustConstrollsHolder = root;
    });
    reset.button.onClick.subscribe(&reorder, &ReorderShooterControls::ResetControls);
    // The crosshair is no button of the layout: it hands its alpha over itself, before the buttons are read.
    save.button.onClick.subscribe(&crosshairResize, &ResizeUIButtonsController::saveTheSizeOnButtons);
    save.button.onClick.subscribe(&reorder, &ReorderShooterControls::SaveControls);
    return close.button;
}

} // namespace scenes::settings
