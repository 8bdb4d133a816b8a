/*
 * Keeps UI elements in step with a value, a toggle or another element's size, and sends named
 * messages on enabling; the classes share no state with each other.
 */
#include "menus/SmallWidgets.h"

#include "platform/core/NumberText.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace menus {

void SliderWithValueRepresenter::onStart() {
    if (sliderObject) onSliderValueChanged(sliderObject->value());
}

void SliderWithValueRepresenter::onSliderValueChanged(float val) {
    // With 0.5 the label reads "0.50"; with the whole-number flag set, 7 reads "7".
    if (valueText) valueText->setText(isWholeNumSlider ? core::shortest(val) : core::fixed(val, 2));
}

void ToggleButtonReverseFunction::ReverseToggleButtonIsInteractable(bool isInteract) {
    for (const auto& button : gameObjectsToToggle)
        if (button) button->setInteractable(!isInteract);
}

void UIScroller_ContentSizeFiller::follow() {
    auto* own = object().get<ui::RectTransform>();
    const auto* content = contentObject ? contentObject->get<ui::RectTransform>() : nullptr;
    if (!own || !content) return;
    // Remembered so that `onUpdate` resizes again only after the content's size changes.
    widthAndHeightLast = content->size();
    own->setSizeDelta(widthAndHeightLast);
}

void UIScroller_ContentSizeFiller::onUpdate() {
    const auto* content = contentObject ? contentObject->get<ui::RectTransform>() : nullptr;
    if (content && content->size() != widthAndHeightLast) follow();
}

void OnEnableObjectCallFunction::onEnable() {
    if (objectOnWitchToCallFunction) objectOnWitchToCallFunction->send({functionNameToCall}, scene::Receiver::Required);
}

void OnEnableObjectCallFunctionAfterFrames::onUpdate() {
    // Equality makes this fire once per enabling: the counter starts at 0, sends at 30 in the 31st
    // update and counts on past it.
    if (counter == afterFrames && objectOnWitchToCallFunction)
        objectOnWitchToCallFunction->send({functionNameToCall}, scene::Receiver::Required);
    ++counter;
}

} // namespace menus
