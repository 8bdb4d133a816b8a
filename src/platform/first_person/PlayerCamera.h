#pragma once

#include "platform/core/Math.h"
#include "platform/first_person/Spring.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

// The player's eyes: on a child of the player's root at eye height, beside the world's render camera. It keeps the
// view's pitch and yaw (the hub's `Rotation`), turns the root to the yaw and itself to the pitch, follows crouching
// with the eye height, narrows the field of view for a scope, and adds what is only seen: the recoil kick, the head
// shake of a hit and a push of the eye. The death camera rides on another object, such as a ragdoll's head, while one
// is set.
//
// Angles are degrees (a larger pitch looks down), distances metres. The look point is where the view's ray meets the
// world, which shots aim at.
namespace render {
class Camera;
}

namespace first_person {

class PlayerEventHub;

class PlayerCamera : public scene::Behaviour {
public:
    float BaseFieldOfView = 60;
    float standEyeHeight = 1.62f;
    float crouchEyeHeight = 1.0f;

    // How fast the eye follows a crouch, and the field of view a scope, as shares closed in a second.
    float eyeResponse = 0.9999f;
    float fieldOfViewResponse = 0.99999f;

    // The camera that draws the hands and the weapon in them, which is off while a death view is set: a player who
    // is down sees the body and the fight, never the gun that they held.
    core::Handle<render::Camera> viewModelCamera;

    // How far the look point's ray reaches, and what it meets.
    float lookDistance = 1000;
    scene::LayerMask lookMask = scene::kAllLayers;

    float Pitch() const { return pitch_; }
    void setPitch(float pitch);
    float Yaw() const { return yaw_; }
    void setYaw(float yaw) { yaw_ = core::wrapAngle(yaw); }

    // The field of view the camera draws with now, and the one it is heading to.
    float RenderingFieldOfView() const { return targetFieldOfView_; }
    void setRenderingFieldOfView(float degrees) { targetFieldOfView_ = degrees; }
    float shownFieldOfView() const { return shownFieldOfView_; }
    void snapFieldOfView() { shownFieldOfView_ = targetFieldOfView_; }

    // A kick of the view that springs back by itself: x to the right, y up, degrees.
    void kick(core::Vec2 degrees);

    // While set, the eye sits at this object, such as a ragdoll's head bone.
    void setDeathView(scene::Object* head);
    scene::Object* deathView() const { return deathView_; }

    core::Vec3 lookPoint() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    core::Handle<PlayerEventHub> hub_;
    core::Handle<scene::Object> deathView_;
    float pitch_ = 0;
    float yaw_ = 0;
    float eyeHeight_ = 0;
    float targetFieldOfView_ = 60;
    float shownFieldOfView_ = 60;
    Spring kick_;
    Spring shake_;
};

} // namespace first_person
