#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

// Small behaviours that menu scenes put on UI elements.
namespace menus {

// A slider's value in a label: whole numbers as they are, others with two decimals.
class SliderWithValueRepresenter : public scene::Behaviour {
public:
    core::Handle<ui::Slider> sliderObject;
    core::Handle<ui::Text> valueText;
    bool isWholeNumSlider = false;

    void onSliderValueChanged(float val);
    float getValue() const { return sliderObject ? sliderObject->value() : 0; }
    void setSliderValue(float val) {
        if (sliderObject) sliderObject->setValue(val);
    }

protected:
    void onStart() override;
};

// Makes its buttons pressable exactly while a toggle is off.
class ToggleButtonReverseFunction : public scene::Behaviour {
public:
    std::vector<core::Handle<ui::Button>> gameObjectsToToggle;

    void ReverseToggleButtonIsInteractable(bool isInteract);
};

// Keeps its own rectangle the size of `contentObject`'s, for a scroll view whose content grows.
class UIScroller_ContentSizeFiller : public scene::Behaviour {
public:
    core::Handle<scene::Object> contentObject;
    core::Vec2 widthAndHeightLast{0, 0};

protected:
    void onStart() override { follow(); }
    void onUpdate() override;

private:
    void follow();
};

// Sends a named message to an object each time its own object is enabled.
class OnEnableObjectCallFunction : public scene::Behaviour {
public:
    core::Handle<scene::Object> objectOnWitchToCallFunction;
    std::string functionNameToCall;

protected:
    void onEnable() override;
};

// The same, `afterFrames` frames later (in the 31st frame with the default).
class OnEnableObjectCallFunctionAfterFrames : public scene::Behaviour {
public:
    core::Handle<scene::Object> objectOnWitchToCallFunction;
    std::string functionNameToCall;
    int counter = 50;
    int afterFrames = 30;

protected:
    void onEnable() override { counter = 0; }
    void onUpdate() override;
};

} // namespace menus
