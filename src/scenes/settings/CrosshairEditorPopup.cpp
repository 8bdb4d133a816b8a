/*
 * Builds the popup for editing the crosshair and binds its widgets to the classes that act on
 * them. The frame comes first, since its body and action row hold the rest. The left side gets the
 * style grid, the preview and the colour picker; the right side gets a column of sliders and a
 * toggle. No setting is computed here: one CrosshairOptionsSetter receives the widgets, the
 * preview and the card builder, and the reset and save buttons call it. The alpha slider stands in
 * the right column but serves the colour picker, so it is bound once both exist.
 */
#include "localization/LocalizeTextField.h"
#include "menus/CustomPopUpMenuController.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Parts.h"
#include "scenes/settings/EditorPopups.h"
#include "settings/ColorPickerPanel.h"
#include "settings/CrosshairOptionsSetter.h"
#include "settings/CrosshairPreview.h"

#include <array>

namespace scenes::settings {

namespace {

namespace kit = scenes::kit;
using kit::Icon;
using kit::Theme;
using ::settings::ColorPickerPanel;
using ::settings::CrosshairOptionsSetter;
using ::settings::CrosshairSettings;
using ::settings::CrosshairStyleCardController;

// As wide as the narrowest screen, 4:3, allows.
constexpr core::Vec2 kEditorSize{944, 664};
// The rows take this width, and the preview and the picker both stop this far plus a gap from the
// right edge, so changing it moves both sides together.
constexpr float kControlsWidth = 400;
// Four cards take 4 * 88 = 352 units of the left side, plus their gaps.
constexpr float kCard = 88;
constexpr int kCardColumns = 4;
// The preview shows the crosshair three times its size on the screen, so that a change of one unit is visible.
constexpr float kPreviewZoom = 3;
constexpr float kCardZoom = 1.5f;
// Upper ends of the sliders, which all start from 0. At the preview's zoom of 3, a distance of 16
// covers 48 units.
constexpr float kLargestAddition = 3, kLargestGap = 16;
// Room for the swatch row, one touch target high, and the hue row, a touch target and one space
// high; the second space is left as the gap between them.
constexpr float kPickerHeight = 2 * Theme::touchTarget + Theme::space(2);
constexpr float kHueWidth = 240;

// Swatches that read well over snow, sand and shadow; the picker's sliders reach every other colour.
constexpr std::array kSwatches{core::Color{0.083f, 1, 0, 1},   core::Color::fromHex(0xFF4A4A),
                               core::Color::fromHex(0x00E5FF), core::Color::fromHex(0xFFEA00),
                               core::Color::fromHex(0xFF4AF0), core::Color::fromHex(0xFFFFFF),
                               core::Color::fromHex(0xFF9A1F), core::Color::fromHex(0x1F1F1F)};

using localization::localized;

// The row's slider runs from 0 to `max` and stands at 0 until something else sets it. With
// `localize` false the label keeps `text` exactly as passed.
ui::Slider& slider(scene::Object& parent, std::string_view name, std::string_view text, float max, bool localize) {
    kit::SliderParts row = kit::sliderRow(parent, name, text, 0, max, 0, false, kControlsWidth);
    if (localize) localized(row.label);
    return row.slider;
}

// Handed to the CrosshairOptionsSetter as its card builder, so the cards are made when it calls
// this, with the grid as `list`. The style number also goes into the object's name, which keeps
// the cards apart.
CrosshairStyleCardController& styleCard(scene::Object& list, int style) {
    kit::ButtonParts card = kit::makeButton(list, "Style" + std::to_string(style), "", std::nullopt, {kCard, kCard},
                                            kit::secondaryStyle(), kit::TypeSize::Body);
    scene::Object& marker = kit::uiObject(card.object, "Selected");
    kit::fill(marker);
    kit::shape(marker, Theme::mainAction).setRingWidth(3);
    scene::Object& picture = kit::uiObject(card.object, "Crosshair");
    kit::placeAt(picture, {0.5f, 0.5f}, {}, {kCard, kCard});
    picture.setLocalScale({kCardZoom, kCardZoom, 1});
    // Only the style and the colour differ from the default settings, so the cards compare shapes
    // alone and do not show the player's own sizes or colour.
    CrosshairSettings shown;
    shown.style = style;
    shown.color = Theme::text;
    ::settings::CrosshairPreview::draw(picture, shown);
    auto& controller = card.object.addConfigured<CrosshairStyleCardController>(
        [&](CrosshairStyleCardController& c) { c.crosshairSelectedMarker = marker; });
    card.button.onClick.subscribe(&controller, &CrosshairStyleCardController::crosshairStyleSelected);
    return controller;
}

ColorPickerPanel& colorPicker(scene::Object& parent) {
    scene::Object& object = kit::uiObject(parent, "ColorPicker");
    kit::alongBottom(object, kPickerHeight, 0, 0);
    // Replaces the full width set above: the right edge moves in by the controls column and a gap,
    // while the height stays the same.
    object.get<ui::RectTransform>()->setOffsets({0, 0}, {-kControlsWidth - Theme::space(3), kPickerHeight});
    auto& picker = object.addConfigured<ColorPickerPanel>([&](ColorPickerPanel& p) {
        scene::Object& swatches = kit::uiObject(object, "Swatches");
        kit::alongTop(swatches, Theme::touchTarget);
        auto& row = swatches.add<ui::RowLayout>();
        row.setSpacing(Theme::space(1));
        for (std::size_t i = 0; i < kSwatches.size(); ++i) {
            // A swatch is one space narrower than a touch target and the row adds that space back,
            // so swatches repeat at exactly one touch target.
            kit::ButtonParts swatch = kit::makeButton(swatches, "Swatch" + std::to_string(i), "", std::nullopt,
                                                      {Theme::touchTarget - Theme::space(1), Theme::touchTarget},
                                                      kit::secondaryStyle(), kit::TypeSize::Body);
            kit::setPreferredSize(swatch.object, swatch.size);
            scene::Object& dot = kit::uiObject(swatch.object, "Colour");
            kit::fill(dot, {Theme::space(1), Theme::space(1), Theme::space(1), Theme::space(1)});
            kit::shape(dot, kSwatches[i]);
            // The colour is copied into the handler, because the loop index is gone by the time of
            // a click.
            swatch.button.onClick.subscribe(&object, [&p, colour = kSwatches[i]] { p.pickSwatch(colour); });
        }
        scene::Object& hue = kit::uiObject(object, "Hue");
        kit::alongBottom(hue, Theme::touchTarget + Theme::space(1));
        kit::SliderParts hueRow = kit::sliderRow(hue, "HueSlider", "", 0, 1, 0, false, kHueWidth);
        kit::placeAt(hueRow.object, {0, 0}, {}, {kHueWidth, Theme::touchTarget + Theme::space(1)});
        // The row's own number is hidden; the hex text and the sample beside it describe the
        // colour instead.
        hueRow.value.object().setActive(false);
        p.hueSlider = hueRow.slider;
        scene::Object& sample = kit::uiObject(hue, "Sample");
        kit::placeAt(sample, {1, 0.5f}, {}, {Theme::touchTarget, Theme::touchTarget});
        p.sample = kit::shape(sample, core::kWhite);
        scene::Object& hex = kit::uiObject(hue, "Hex");
        // Measured from the right edge: the sample takes one touch target, then comes a space,
        // then the hex text ends.
        kit::placeAt(hex, {1, 0.5f}, {-Theme::touchTarget - Theme::space(1), 0}, {112, Theme::touchTarget});
        p.hexText = kit::label(hex, "", {.face = kit::Face::Title, .horizontal = text::HorizontalAlign::Right});
    });
    return picker;
}

} // namespace

void crosshairEditorPopup(scene::Object& root) {
    kit::PopupParts popup = kit::popupFrame(root, "Crosshair", kEditorSize);
    // Needs the canvas that popupFrame puts on the root, so it must follow that call.
    root.get<ui::Canvas>()->setSortOrder(kEditorSortOrder);
    localized(popup.title);
    auto& closing = root.add<menus::CustomizeCrosshairPopUpMenuController>();
    popup.close.object.setName("CloseCrosshair");
    popup.close.button.onClick.subscribe(&closing, &menus::CustomPopUpMenuController::ClosePopUpMenu);

    // Left: the style cards above the live preview.
    scene::Object& styles = kit::uiObject(popup.body, "Styles");
    kit::fill(styles).setAnchors({0, 1}, {0, 1});
    // Room for two rows of four cards, eight in all; the preview's top margin below repeats this
    // height and must change with it.
    kit::placeAt(styles, {0, 1}, {}, {kCardColumns * (kCard + Theme::space(1)), 2 * (kCard + Theme::space(1))});
    auto& grid = styles.add<ui::GridLayout>();
    grid.setCellSize({kCard, kCard});
    grid.setSpacing({Theme::space(1), Theme::space(1)});
    grid.setColumns(kCardColumns);
    scene::Object& stage = kit::uiObject(popup.body, "PreviewStage");
    kit::fill(stage, {.right = kControlsWidth + Theme::space(3),
                      .top = 2 * (kCard + Theme::space(1)) + Theme::space(1),
                      .bottom = kPickerHeight + Theme::space(2)});
    kit::panel(stage, true);
    scene::Object& preview = kit::uiObject(stage, "Preview");
    kit::placeAt(preview, {0.5f, 0.5f}, {}, {100, 100});
    // The scale enlarges whatever is drawn inside, so the drawing can keep to the crosshair's own
    // units: the 100-unit box covers 300.
    preview.setLocalScale({kPreviewZoom, kPreviewZoom, 1});

    // Right: the sliders, the dynamic toggle and the colour.
    scene::Object& controls = kit::uiObject(popup.body, "Controls");
    // Both anchors lie on the right edge, so the column keeps its fixed width and stretches with
    // the body's height.
    kit::fill(controls).setAnchors({1, 0}, {1, 1});
    controls.get<ui::RectTransform>()->setOffsets({-kControlsWidth, 0}, {0, 0});
    auto& column = controls.add<ui::ColumnLayout>();
    column.setChildAlignment({0.5f, 1});
    scene::Object& centre = kit::uiObject(controls, "CenterRows");
    // The height counts the rows inside, two here and three in the outer group; a slider added to
    // a group needs its factor raised too.
    kit::setPreferredSize(centre, {kControlsWidth, 2 * (Theme::touchTarget + Theme::space(1))});
    centre.add<ui::ColumnLayout>();
    scene::Object& outer = kit::uiObject(controls, "OuterRows");
    kit::setPreferredSize(outer, {kControlsWidth, 3 * (Theme::touchTarget + Theme::space(1))});
    outer.add<ui::ColumnLayout>();

    auto& editor = root.addConfigured<CrosshairOptionsSetter>([&](CrosshairOptionsSetter& e) {
        e.preview = preview;
        e.crosshairStyleScrollInst = styles;
        e.makeCard = styleCard;
        e.centerElementWidthSlider = slider(centre, "CenterWidth", "Center Width:", kLargestAddition, false);
        e.centerElementHeightSlider = slider(centre, "CenterHeight", "Center Height:", kLargestAddition, false);
        e.outerElementsWidthSlider = slider(outer, "OuterWidth", "Outer Elements Width:", kLargestAddition, true);
        e.outerElementsHeightSlider = slider(outer, "OuterHeight", "Outer Elements Height:", kLargestAddition, true);
        e.outerElementsGapSlider = slider(outer, "OuterGap", "Outer Elements Gap:", kLargestGap, true);
        // Created after the two groups and before the alpha row, which sets its place in the
        // column.
        kit::ToggleParts dynamic = kit::toggleRow(controls, "Dynamic", "Dynamic Crosshair", true, kControlsWidth);
        localized(dynamic.label);
        e.dynamicCrosshairToggle = dynamic.toggle;
        e.dynamicRow = dynamic.object;
        ColorPickerPanel& picker = colorPicker(popup.body);
        kit::SliderParts alpha = kit::sliderRow(controls, "ColorAlpha", "Alpha:", 0, 1, 1, false, kControlsWidth);
        localized(alpha.label);
        picker.alphaSlider = alpha.slider;
        // The moved value is ignored here; the picker is only told of the change and has the
        // slider itself from the line above.
        alpha.slider.onValueChanged.subscribe(&picker, [&picker](float) { picker.slidersMoved(); });
        e.colorPickerController = picker;
        // The groups are handed over whole, as is the toggle's row, so that the setter can address
        // a set of rows at once.
        e.centerRows = centre;
        e.outerRows = outer;
    });

    kit::ButtonParts reset = kit::secondaryButton(popup.actions, "ResetCrosshair", "RESET", Icon::Back);
    localized(*reset.label);
    reset.button.onClick.subscribe(&editor, &CrosshairOptionsSetter::resetCrosshairOptions);
    kit::ButtonParts save =
        kit::mainActionButton(popup.actions, "SaveCrosshair", "SAVE", Icon::Check, kit::kSecondaryWidth);
    localized(*save.label);
    save.button.onClick.subscribe(&editor, &CrosshairOptionsSetter::saveCrosshairOptions);
}

} // namespace scenes::settings
