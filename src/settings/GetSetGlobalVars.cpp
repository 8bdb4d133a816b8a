/*
 * Converts between blackboard fields and slider positions, and runs the timed steps of a held plus
 * or minus button. Enabling loads the slider, or fills the look pad if there is no slider;
 * setGlobalSensitivityValue goes the other way. A hold is a chain in which each step schedules the
 * next by name, so cancelling that name breaks it.
 */
#include "settings/GetSetGlobalVars.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace settings {

namespace {

using T = SenseSliderType;

// A hold starts at one step in 0.2 s and speeds up by 20 ms a step down to 50 steps a second.
constexpr float kFirstDelay = 0.2f, kSpeedUp = 1.0f / 50, kShortestDelay = 0.02f;

} // namespace

// An empty result means there is no field to show, and onEnable then leaves the slider where it
// stands.
std::optional<float> GetSetGlobalVars::sliderValueFor(SenseSliderType type, const state::BlackboardFields& vars) {
    switch (type) {
    case T::senseX: return vars.sensitivityLookValue;
    case T::senseY: return vars.sensitivityLookValue_Y;
    case T::senseZoom: return std::nullopt;
    case T::screenScale: {
        // The slider moves in whole tens of percent.
        const int tens = vars.screenScalePercentSelected / 10;
        // Integer division drops the remainder, so a stored 75 percent puts the slider at 7.
        return static_cast<float>(tens);
    }
    // Tenths on the blackboard are whole steps on the slider; 0.55 becomes 5.5 and is cut to 5.
    case T::autoAim: return std::trunc(vars.autoAimSensitivityValue * 10);
    case T::senseZoom_X: return vars.sensitivityLookValue_Zoom_X;
    case T::senseZoom_Y: return vars.sensitivityLookValue_Zoom_Y;
    }
    return std::nullopt;
}

// Reverses the scaling of sliderValueFor but not its rounding: 75 percent loads as 7, and storing
// that 7 writes 70.
void GetSetGlobalVars::storeSliderValue(SenseSliderType type, float value, state::BlackboardFields& vars) {
    switch (type) {
    case T::senseX: vars.sensitivityLookValue = value; break;
    case T::senseY: vars.sensitivityLookValue_Y = value; break;
    case T::senseZoom: break;
    case T::screenScale: vars.screenScalePercentSelected = static_cast<int>(value * 10); break;
    case T::autoAim: vars.autoAimSensitivityValue = value / 10; break;
    case T::senseZoom_X: vars.sensitivityLookValue_Zoom_X = value; break;
    case T::senseZoom_Y: vars.sensitivityLookValue_Zoom_Y = value; break;
    }
}

// For the two scaled types the appended zero multiplies by ten, so 7 reads "70", and a plain 0 is
// kept from becoming "00". For the others it is only a literal last digit: 2.5 reads "2.50".
std::string GetSetGlobalVars::valueText(SenseSliderType type, float sliderValue) {
    if (type == T::screenScale || type == T::autoAim) {
        const std::string text = core::shortest(sliderValue);
        return text == "0" ? text : text + "0";
    }
    return core::fixed(sliderValue, 1) + "0";
}

// Gives 0.2 s at 0 steps, 0.1 s at 5, and stays at 0.02 s from 9 on.
float GetSetGlobalVars::stepDelay(float steps) { return std::max(kFirstDelay - steps * kSpeedUp, kShortestDelay); }

// Limits only the copies; the stored fields keep their values. Later changes to them reach the pad
// only through another call.
void GetSetGlobalVars::applyLookSensitivity(first_person::TouchLookArea& area, const state::BlackboardFields& vars) {
    area.lookSensitivityValue = std::max(vars.sensitivityLookValue, 0.0f);
    area.lookSensitivityValue_Y = std::max(vars.sensitivityLookValue_Y, 0.0f);
    area.lookSensitivityValue_Zoom_X = std::max(vars.sensitivityLookValue_Zoom_X, 0.0f);
    area.lookSensitivityValue_Zoom_Y = std::max(vars.sensitivityLookValue_Zoom_Y, 0.0f);
}

void GetSetGlobalVars::onEnable() {
    if (slider) {
        // Loading must not notify: a listener that stores the value would write the rounded
        // position back over the exact field.
        if (const std::optional<float> value = sliderValueFor(SliderType, state::GlobalVars))
            slider->setValueWithoutNotify(*value);
        refreshText();
    } else if (lookPad) {
        applyLookSensitivity(*lookPad, state::GlobalVars);
    } else {
        core::logInfo("nonSlider");
    }
}

void GetSetGlobalVars::onDisable() {
    // A closed screen ends a hold: nothing steps a slider that nobody sees.
    isDecreaseStarted = isIncreaseStarted = false;
    decreaseCalledTimes = increaseCalledTimes = 0;
    cancelCalls(kDecreaseCall);
    cancelCalls(kIncreaseCall);
}

void GetSetGlobalVars::setGlobalSensitivityValue() {
    if (!slider) return;
    storeSliderValue(SliderType, slider->value(), state::GlobalVars);
    refreshText();
}

void GetSetGlobalVars::refreshText() {
    if (displayValueTxt && slider) displayValueTxt->setText(valueText(SliderType, slider->value()));
}

// The first step runs at once, inside this call; only the following ones wait.
void GetSetGlobalVars::startStopDecrease(bool toStart) {
    // Every press or release ends the chain that runs, so that one hold is always one chain at its own pace.
    cancelCalls(kDecreaseCall);
    decreaseCalledTimes = 0;
    isDecreaseStarted = toStart;
    if (toStart) decreaseSensitivityValue();
}

void GetSetGlobalVars::startStopIncrease(bool toStart) {
    cancelCalls(kIncreaseCall);
    increaseCalledTimes = 0;
    isIncreaseStarted = toStart;
    if (toStart) increaseSensitivityValue();
}

void GetSetGlobalVars::decreaseSensitivityValue() { step(-1, isDecreaseStarted, decreaseCalledTimes, kDecreaseCall); }
void GetSetGlobalVars::increaseSensitivityValue() { step(1, isIncreaseStarted, increaseCalledTimes, kIncreaseCall); }

// One link of the chain. The references are the held flag and step count of one direction, so the
// two directions keep separate paces.
void GetSetGlobalVars::step(float direction, bool& held, float& steps, std::string_view call) {
    // A released button or an inactive component ends the chain here, because nothing further is
    // scheduled.
    if (!held || !isActiveAndEnabled()) {
        steps = 0;
        return;
    }
    // Unlike the load in onEnable, this uses the plain setter.
    if (slider) slider->setValue(slider->value() + direction);
    // Taken before the count rises, so the first wait is 0.2 s and the second 0.18 s.
    const float delay = stepDelay(steps);
    callAfter(call, delay,
              direction < 0 ? &GetSetGlobalVars::decreaseSensitivityValue
                            : &GetSetGlobalVars::increaseSensitivityValue);
    steps += 1;
}

} // namespace settings
