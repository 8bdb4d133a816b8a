#pragma once

#include "platform/first_person/TouchLookArea.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"

#include <optional>

// Ties one settings slider to one number on the blackboard: it loads the slider when enabled, writes the field as the
// slider moves and shows the value. Minus and plus buttons held down step the slider by one, faster the longer they
// are held: one chain of steps per component, which a new press restarts and a release or a closed screen ends.
// Pointed at the match's look pad instead, it hands the pad the four look sensitivities when enabled.
namespace settings {

enum class SenseSliderType { senseX = 0, senseY, senseZoom, screenScale, autoAim, senseZoom_X, senseZoom_Y };

class GetSetGlobalVars : public scene::Behaviour {
public:
    core::Handle<ui::Slider> slider;
    core::Handle<first_person::TouchLookArea> lookPad;
    core::Handle<ui::Text> displayValueTxt;
    SenseSliderType SliderType = SenseSliderType::senseX;
    bool isDecreaseStarted = false, isIncreaseStarted = false;
    float decreaseCalledTimes = 0, increaseCalledTimes = 0;

    void setGlobalSensitivityValue();
    void startStopDecrease(bool toStart);
    void startStopIncrease(bool toStart);
    void decreaseSensitivityValue();
    void increaseSensitivityValue();

    // The slider's value for the stored field, and the field's value for a slider value; none for `senseZoom`.
    static std::optional<float> sliderValueFor(SenseSliderType type, const state::BlackboardFields& vars);
    static void storeSliderValue(SenseSliderType type, float value, state::BlackboardFields& vars);
    static std::string valueText(SenseSliderType type, float sliderValue);
    // The wait before the next step of a hold, after `steps` steps.
    static float stepDelay(float steps);

    // The stored look sensitivities, normal and zoomed, copied into the look area; a negative one counts as 0.
    static void applyLookSensitivity(first_person::TouchLookArea& pad, const state::BlackboardFields& vars);

    static constexpr std::string_view kDecreaseCall = "decreaseSensitivityValue";
    static constexpr std::string_view kIncreaseCall = "increaseSensitivityValue";

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void refreshText();
    void step(float direction, bool& held, float& steps, std::string_view call);
};

} // namespace settings
