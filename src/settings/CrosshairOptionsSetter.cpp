/*
 * Edits a working copy of the crosshair settings. Enabling loads the copy from the stored settings
 * and fills the controls; the controls then write their changes into it, and only
 * `saveCrosshairOptions` puts it back, so leaving without saving drops the changes. The style
 * cards report taps to the setter, which decides which one is marked. Subscriptions and cards last
 * from `onEnable` to `onDisable`.
 */
#include "settings/CrosshairOptionsSetter.h"

#include "platform/scene/Object.h"
#include "settings/CrosshairPreview.h"
#include "state/GlobalVars.h"

namespace settings {

void CrosshairStyleCardController::createCrosshairStyleCard(int crossNum, CrosshairOptionsSetter& editor,
                                                            bool isCrosshairSelected) {
    _crosshairStyleNum = crossNum;
    CrosshairOptionsSetterInst = editor;
    if (isCrosshairSelected)
        select();
    else
        deselect();
}

// The card marks itself first; the editor then goes through all its cards, which takes the marker
// off the one chosen before.
void CrosshairStyleCardController::crosshairStyleSelected() {
    select();
    if (CrosshairOptionsSetterInst) CrosshairOptionsSetterInst->crosshairStyleSelected(_crosshairStyleNum);
}

void CrosshairStyleCardController::select() {
    _isSelected = true;
    if (crosshairSelectedMarker) crosshairSelectedMarker->setActive(true);
}

void CrosshairStyleCardController::deselect() {
    _isSelected = false;
    if (crosshairSelectedMarker) crosshairSelectedMarker->setActive(false);
}

void CrosshairOptionsSetter::onEnable() {
    const std::pair<core::Handle<ui::Slider>&, void (CrosshairOptionsSetter::*)(float)> sliders[] = {
        {centerElementWidthSlider, &CrosshairOptionsSetter::centerElementWidthSliderChanged},
        {centerElementHeightSlider, &CrosshairOptionsSetter::centerElementHeightSliderChanged},
        {outerElementsWidthSlider, &CrosshairOptionsSetter::outerElementsWidthSliderChanged},
        {outerElementsHeightSlider, &CrosshairOptionsSetter::outerElementsHeightSliderChanged},
        {outerElementsGapSlider, &CrosshairOptionsSetter::outerElementsGapSliderChanged}};
    for (const auto& [slider, handler] : sliders)
        if (slider) slider->onValueChanged.subscribe(this, handler);
    if (dynamicCrosshairToggle)
        dynamicCrosshairToggle->onValueChanged.subscribe(this, &CrosshairOptionsSetter::dynamicCrosshairSetter);
    if (colorPickerController)
        colorPickerController->onColorChanged.subscribe(this, &CrosshairOptionsSetter::setColorOfCrosshair);

    // Loaded before the controls, the preview and the cards, which all take their state from it.
    // The controls are already subscribed, so they are filled silently; otherwise filling them
    // would run the handlers as if the player had made a change.
    working = CrosshairSettings::fromStored(state::GlobalVars);
    if (dynamicCrosshairToggle) dynamicCrosshairToggle->setIsOnWithoutNotify(working.dynamic);
    if (colorPickerController) colorPickerController->setCurrentColor(working.color);
    setSliderValues();
    redraw();
    createCrosshairStyleCards();
    displayAvailableOptionsForCrosshair(working.style);
}

void CrosshairOptionsSetter::onDisable() {
    // Each enabling subscribes anew, so every subscription made there is taken back here.
    for (const auto* slider : {&centerElementWidthSlider, &centerElementHeightSlider, &outerElementsWidthSlider,
                               &outerElementsHeightSlider, &outerElementsGapSlider})
        if (*slider) (*slider)->onValueChanged.unsubscribe(this);
    if (dynamicCrosshairToggle) dynamicCrosshairToggle->onValueChanged.unsubscribe(this);
    if (colorPickerController) colorPickerController->onColorChanged.unsubscribe(this);
    removeCrosshairStyleCards();
}

void CrosshairOptionsSetter::redraw() {
    setUsersCrosshair(working.style, working.color, working.centerWidth, working.centerHeight, working.outerWidth,
                      working.outerHeight, working.gap);
}

void CrosshairOptionsSetter::setUsersCrosshair(int styleChoosed, core::Color colorChoosed, float centerWidth,
                                               float centerHeight, float outerWidth, float outerHeight,
                                               float outerGap) {
    // Without a preview the working copy still takes every change, and saving works as usual.
    if (!preview) return;
    // The dynamic flag is not among the parameters; it comes from the working copy.
    CrosshairPreview::draw(*preview, {CrosshairStyles::validIndex(styleChoosed), working.dynamic, colorChoosed,
                                      centerWidth, centerHeight, outerWidth, outerHeight, outerGap});
}

void CrosshairOptionsSetter::setSliderValues() {
    const std::pair<core::Handle<ui::Slider>&, float> values[] = {{centerElementWidthSlider, working.centerWidth},
                                                                  {centerElementHeightSlider, working.centerHeight},
                                                                  {outerElementsWidthSlider, working.outerWidth},
                                                                  {outerElementsHeightSlider, working.outerHeight},
                                                                  {outerElementsGapSlider, working.gap}};
    for (const auto& [slider, value] : values)
        if (slider) slider->setValueWithoutNotify(value);
}

void CrosshairOptionsSetter::createCrosshairStyleCards() {
    if (!crosshairStyleScrollInst || !makeCard) return;
    const int count = static_cast<int>(CrosshairStyles::all().size());
    for (int i = 0; i < count; ++i) {
        CrosshairStyleCardController& card = makeCard(*crosshairStyleScrollInst, i);
        card.createCrosshairStyleCard(i, *this, i == working.style);
        // Card i must stand at index i of the list, because `crosshairStyleSelected` finds the
        // chosen card by its position.
        CrosshairStyleCardsList.emplace_back(card);
    }
}

void CrosshairOptionsSetter::removeCrosshairStyleCards() {
    for (const auto& card : CrosshairStyleCardsList)
        if (card) card->object().destroy();
    // Emptied so that the next enabling fills the list from index 0 again; old entries would shift
    // the new cards away from their style numbers.
    CrosshairStyleCardsList.clear();
}

void CrosshairOptionsSetter::crosshairStyleSelected(int num) {
    // Checked once here, so that the marker, the preview and the rows all follow the same style.
    working.style = CrosshairStyles::validIndex(num);
    for (std::size_t i = 0; i < CrosshairStyleCardsList.size(); ++i)
        if (const auto& card = CrosshairStyleCardsList[i]) {
            if (static_cast<int>(i) == working.style)
                card->select();
            else
                card->deselect();
        }
    redraw();
    displayAvailableOptionsForCrosshair(working.style);
}

// The five slider handlers work alike: each writes its one field and redraws the whole preview
// from the working copy, so the other values stay as they were.
void CrosshairOptionsSetter::centerElementWidthSliderChanged(float val) {
    working.centerWidth = val;
    redraw();
}
void CrosshairOptionsSetter::centerElementHeightSliderChanged(float val) {
    working.centerHeight = val;
    redraw();
}
void CrosshairOptionsSetter::outerElementsWidthSliderChanged(float val) {
    working.outerWidth = val;
    redraw();
}
void CrosshairOptionsSetter::outerElementsHeightSliderChanged(float val) {
    working.outerHeight = val;
    redraw();
}
void CrosshairOptionsSetter::outerElementsGapSliderChanged(float val) {
    working.gap = val;
    redraw();
}

void CrosshairOptionsSetter::setColorOfCrosshair(core::Color color) {
    working.color = color;
    // A colour changes no shapes, so the pieces are repainted rather than drawn again.
    if (preview) CrosshairPreview::paint(*preview, color);
}

// Only recorded here; the next redraw passes it to the preview.
void CrosshairOptionsSetter::dynamicCrosshairSetter(bool isDynamic) { working.dynamic = isDynamic; }

void CrosshairOptionsSetter::saveCrosshairOptions() {
    // The copy goes into the global state first, since that is what gets saved.
    working.store(state::GlobalVars);
    state::GlobalVars.SaveGameData();
}

// Resets only the working copy and the controls; the stored settings stay until the player saves.
void CrosshairOptionsSetter::resetCrosshairOptions() {
    working = CrosshairSettings{};
    // The default colour comes from the global state and replaces the one a fresh
    // `CrosshairSettings` brings.
    working.color = state::GlobalVars.defaultCrosshairColor;
    // The switch is set to on directly, while the flag takes the default of `CrosshairSettings`,
    // so the two have to agree.
    if (dynamicCrosshairToggle) dynamicCrosshairToggle->setIsOnWithoutNotify(true);
    if (colorPickerController) colorPickerController->setCurrentColor(working.color);
    setSliderValues();
    // Comes last because it redraws the preview and picks the rows, which needs the other fields
    // in place.
    crosshairStyleSelected(0);
}

// Shows only the rows that affect the given style. One with just a fixed centre piece shows the
// centre rows and hides the outer and dynamic ones; outer elements or a dynamic centre bring the
// dynamic row back. Hiding a row leaves its value in the working copy, so it is still there when
// another style shows the row again.
void CrosshairOptionsSetter::displayAvailableOptionsForCrosshair(int styleNum) {
    const CrosshairStyle& style = CrosshairStyles::at(styleNum);
    const bool outer = style.hasOuterElements();
    const bool centre = style.piece(CrosshairElement::Center) || style.piece(CrosshairElement::DynamicCenter);
    const bool dynamicCentre = style.piece(CrosshairElement::DynamicCenter).has_value();
    if (outerRows) outerRows->setActive(outer);
    if (centerRows) centerRows->setActive(centre);
    if (dynamicRow) dynamicRow->setActive(outer || dynamicCentre);
}

} // namespace settings
