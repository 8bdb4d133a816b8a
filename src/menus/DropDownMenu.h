#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Behaviour.h"

// A panel that drops down from the top bar. Opening shows `dropDownMenusCanvas` and plays the animator's state
// forwards ("Direction" 1); closing plays "UpperBarDropDownMenu" backwards from 0.6, stops the animator 0.3 s later
// and hides the panel 0.2 s after that. Opening again before that stops the closing, so the panel stays.
namespace menus {

class DropDownMenu : public scene::Behaviour {
public:
    core::Handle<animation::Animator> animatorInst;
    core::Handle<scene::Object> dropDownMenusCanvas;
    bool isOpened = false;

    static constexpr float kClosingFrom = 0.6f;
    static constexpr float kSecondsToStop = 0.3f, kSecondsToHide = 0.2f;

    void dropDownOpened();
    void dropDownClosed();
    void toggle() { isOpened ? dropDownClosed() : dropDownOpened(); }

private:
    scene::Routine finishClosing();
    scene::RoutineHandle closing_;
};

} // namespace menus
