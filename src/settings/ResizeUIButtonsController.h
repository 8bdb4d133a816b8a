#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Slider.h"
#include "settings/TouchLayout.h"

// One editable object of the layout editor: a tap hands it the editor's shared size and transparency sliders, which
// then scale and fade it. It remembers the last values the sliders gave it, so coming back to it shows them again.
// `saveTheSizeOnButtons` writes its size and alpha to the blackboard, without saving the game.
namespace settings {

class ResizeUIButtonsController;

// The two shared sliders of the editor and the object they serve.
class ButtonSizeSliders : public scene::Behaviour {
public:
    core::Handle<ui::Slider> sizeSlider, alphaSlider;
    core::Handle<scene::Object> sizeHolder, alphaHolder;
    core::Handle<ResizeUIButtonsController> objectToSetValue;

    void onChangeSizeValue(float value);
    void onChangeAlphaValue(float value);

protected:
    void onCreate() override;
};

class ResizeUIButtonsController : public scene::Behaviour {
public:
    core::Handle<scene::Object> objectToSetSize; // This object unless given.
    int theTypeOfTheButton = 0;                  // A `UIButtonType`.
    core::Handle<ButtonSizeSliders> sliders;
    float lastButtonSize = -1, lastButtonAlpha = -1; // -1: not set through the sliders yet.

    void showSliderForResize();
    void changeTheSizeOnButton(float value);
    void changeTheAlphaOnButton(float value);
    void saveTheSizeOnButtons();
    // The stored size or alpha of this kind, onto the object or into the shared slider.
    void setTheSavedSizeOnButton();
    void setTheSavedAlphaOnButton();
    void setTheSavedSizeOnTheSlider();
    void setTheSavedAlphaOnTheSlider();
    // A value into the shared slider, remembered as it stands after the slider's own bounds.
    void setASizeOnTheSlider(float val);
    void setAlphaOnTheSlider(float val);
    // After a reset the values to come back to are the defaults.
    void forget(float size, float alpha);

    bool hasSize() const;

protected:
    void onStart() override;

private:
    scene::Object& target() const;
};

} // namespace settings
