#pragma once

#include "platform/scene/Behaviour.h"

// A sign that always turns its face to the viewer about the upright axis, as a board on a post turns in the wind:
// once a frame its forward axis points along the level line from the main camera to it. Its animator, if it has one,
// stays still for the first `Delay` seconds, so that the signs of a map do not all swing in step.
namespace level {

class FacingCamera : public scene::Behaviour {
public:
    float Delay = 0; // Seconds.

    void ActivateAnimator();

protected:
    void onStart() override;
    void onLateUpdate() override;
};

} // namespace level
