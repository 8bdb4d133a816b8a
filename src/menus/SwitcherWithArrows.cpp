/*
 * Keeps a bounded number that two buttons step up and down, and tells another object about it. The
 * start, both click handlers and the exact setter share one order: settle `currentValue`, then
 * display, then notify, so a receiver that reads the value back finds the new one. The label is
 * redrawn only on that path, never by polling.
 */
#include "menus/SwitcherWithArrows.h"

#include "localization/LocalizationDataDictionary.h"
#include "platform/scene/Object.h"

namespace menus {

void SwitcherWithArrows::onStart() {
    currentValue = startValue;
    display();
    if (decreaseButton) decreaseButton->onClick.subscribe(this, &SwitcherWithArrows::decreaseButtonClickedEv);
    if (increaseButton) increaseButton->onClick.subscribe(this, &SwitcherWithArrows::increaseButtonClickedEv);
    notify();
}

void SwitcherWithArrows::display() {
    if (!valueTextField) return;
    std::string value;
    if (valuesToStringArr.empty()) {
        value = std::to_string(currentValue);
    } else {
        // An entry that does not exist would show something the player never chose, so the label stays.
        if (currentValue < 0 || currentValue >= static_cast<int>(valuesToStringArr.size())) return;
        value = valuesToStringArr[static_cast<std::size_t>(currentValue)];
        if (value.empty()) return;
    }
    valueTextField->setText(
        fmt::format("{}{}", localization::LocalizationDataDictionary::GetLocalizedText(defaultText), value));
}

void SwitcherWithArrows::notify() {
    if (notifyObjectOnChangeValue) notifyObjectOnChangeValue->send({"switcherValueChanged", defaultText});
}

void SwitcherWithArrows::decreaseButtonClickedEv() {
    int value = currentValue - stepToChange;
    if (value < minValue) {
        // Without wrapping, a step that overshoots is dropped whole: from 1 with a step of 3 and a
        // minimum of 0, the value stays 1.
        if (!revertEndToStartValue) {
            notify();
            return;
        }
        value = maxValue;
    }
    currentValue = value;
    display();
    notify();
}

void SwitcherWithArrows::increaseButtonClickedEv() {
    int value = currentValue + stepToChange;
    if (value > maxValue) {
        if (!revertEndToStartValue) {
            notify();
            return;
        }
        // The overshoot is not carried over: from 9 with a step of 3 in 0..10, the value becomes
        // 0, not 1.
        value = minValue;
    }
    currentValue = value;
    display();
    notify();
}

void SwitcherWithArrows::setExactValue(int val) {
    // `std::clamp` requires that `minValue` is not above `maxValue`.
    currentValue = std::clamp(val, minValue, maxValue);
    display();
    notify();
}

} // namespace menus
