/*
 * Holds the view's pitch and yaw and places the eye from them each late update. Other parts read
 * and write the angles through the hub's Rotation. The recoil kick and head shake live in two
 * springs added only to the drawn angles, so Rotation and the direction of lookPoint leave them
 * out. Each frame runs in order: input relay, springs, eye height and field of view, the root's
 * yaw, then the camera's own pose or the death view.
 */
#include "platform/first_person/PlayerCamera.h"

#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerInputRelay.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace first_person {
namespace {

// The kick and the shake come back in about a tenth of a second, slightly underdamped so the view settles crisply.
constexpr float kKickStiffness = 300;
constexpr float kKickDamping = 26;

} // namespace

// 350 becomes -10, while 45 stays 45. No limit is applied here, so pitch is bounded only as far as
// callers bound it.
void PlayerCamera::setPitch(float pitch) {
    // A pitch above 90 is one above the horizon, kept as a negative angle.
    pitch_ = pitch > 90 ? pitch - 360 : pitch;
}

// The kick adds speed rather than angle, so quick shots build up. The sign of y flips because a
// larger pitch looks down: from rest, a y of 2 starts the pitch moving at -60 degrees a second.
void PlayerCamera::kick(core::Vec2 degrees) { kick_.velocity += core::Vec3{-degrees.y, degrees.x, 0} * 30.0f; }

void PlayerCamera::onCreate() {
    if (auto* camera = object().get<render::Camera>()) BaseFieldOfView = camera->fieldOfView;
    targetFieldOfView_ = shownFieldOfView_ = BaseFieldOfView;
    eyeHeight_ = standEyeHeight;
    yaw_ = core::wrapAngle(object().root().eulerAngles().y);
}

void PlayerCamera::onEnable() {
    hub_ = PlayerEventHub::of(object());
    if (!hub_) return;
    PlayerEventHub& hub = *hub_;
    hub.Rotation.provide(
        this,
        [this] {
            return core::Vec2{pitch_, yaw_};
        },
        [this](core::Vec2 rotation) {
            setPitch(rotation.x);
            setYaw(rotation.y);
        });
    hub.LookPoint.provide(this, [this] { return lookPoint(); });
    hub.HeadImpact.subscribe(this, [this](float degrees) { shake_.velocity.z += degrees * 30; });
}

void PlayerCamera::onDisable() {
    if (hub_) hub_->unregister(this);
}

void PlayerCamera::setDeathView(scene::Object* head) {
    deathView_ = head;
    if (viewModelCamera) viewModelCamera->setEnabled(head == nullptr);
}

core::Vec3 PlayerCamera::lookPoint() const {
    const core::Vec3 eye = object().position();
    const core::Vec3 forward = CommonUtility::directionOf({pitch_, yaw_});
    auto* physics = world().findSystem<physics::PhysicsWorld>();
    if (!physics) return eye + forward * lookDistance;
    // The player's own colliders are not in the way of its view.
    const scene::LayerMask mask = lookMask & ~scene::layerMask(object().root().layer());
    const auto hit = physics->raycast(eye, forward, lookDistance, {.layers = mask});
    return hit ? hit->point : eye + forward * lookDistance;
}

void PlayerCamera::onLateUpdate() {
    scene::Object& root = object().root();
    // The relay runs first so that anything it writes to Rotation is in pitch_ and yaw_ before
    // they are used below.
    if (auto* relay = root.get<PlayerInputRelay>()) relay->relay();
    const float seconds = time().delta();
    kick_.step(seconds, kKickStiffness, kKickDamping);
    shake_.step(seconds, kKickStiffness, kKickDamping);

    const bool crouched = hub_ && hub_->Crouch.isActive();
    const float eyeTarget = crouched ? crouchEyeHeight : standEyeHeight;
    eyeHeight_ += (eyeTarget - eyeHeight_) * CommonUtility::frameShare(eyeResponse, seconds);
    shownFieldOfView_ +=
        (targetFieldOfView_ - shownFieldOfView_) * CommonUtility::frameShare(fieldOfViewResponse, seconds);
    if (auto* camera = object().get<render::Camera>()) camera->fieldOfView = shownFieldOfView_;

    if (root.parent() == nullptr && &root != &object()) root.setEulerAngles({0, yaw_, 0});
    // The middle angle holds only the kick, since the root already carries yaw_ and these angles
    // are applied locally.
    const core::Vec3 angles{pitch_ + kick_.offset.x, kick_.offset.y, shake_.offset.z};
    if (deathView_) {
        object().setPosition(deathView_->position());
        // This is a world rotation, so it needs yaw_ itself. The head's own turning is not copied,
        // which keeps a tumbling body from spinning the view.
        object().setRotation(core::fromEuler({pitch_, yaw_, 0}));
        return;
    }
    object().setLocalPosition(core::Vec3{0, eyeHeight_, 0});
    object().setLocalEulerAngles(angles);
}

} // namespace first_person
