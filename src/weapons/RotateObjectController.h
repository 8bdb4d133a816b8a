#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace weapons {

// Lets the player spin a model in a menu by dragging a finger across it, with inertia. The touch area is a scroll
// view whose content follows the finger: the content's movement between drag events becomes the speed, which decays
// each frame, and the release puts the content back. Speeds are degrees a frame at `rotationSpeed` 1: x turns about
// the main camera's up, y about its right.
class RotateObjectController : public scene::Behaviour {
public:
    core::Vec2 rotationFactor{1, 1};
    core::Handle<scene::Object> scrollContentInst;
    core::Handle<scene::Object> objToRotate; // Nothing turns while it is unset.
    float rotationSpeed = 1;
    core::Vec3 speed{0, 0, 0};
    core::Vec2 oldMove{0, 0};

    // The share of the speed lost per second, as the decay's rate.
    static constexpr float kDecayPerSecond = 1.5f;

    void OnDrag();
    void OnDrop();
    void stopRotation();

protected:
    void onDisable() override;
    void onUpdate() override;

private:
    core::Vec2 scaledPosition() const;
};

} // namespace weapons
