/*
 * Polls the registry once a frame and turns held actions into hub values, activity starts and
 * stops, and press or release events. `relay` compares this frame's held set with `wasHeld_` to
 * find the edges, writes the move vector first, then the rotation, then the activities, and stores
 * the held set last. The motor may call it before its own update comes round, so `relayedFrame_`
 * lets only the first call of a frame do the work.
 */
#include "platform/first_person/PlayerInputRelay.h"

#include "platform/first_person/CommonUtility.h"
#include "platform/first_person/InputRegistry.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/World.h"

namespace first_person {
namespace {

// The view never tips over.
constexpr float kPitchLimit = 89;

constexpr Action kOneShots[] = {Action::Zoom,       Action::Drop,    Action::Swap,       Action::Buy,
                                Action::Scoreboard, Action::Options, Action::NextWeapon, Action::PreviousWeapon,
                                Action::Weapon1,    Action::Weapon2, Action::Weapon3,    Action::Weapon4};

} // namespace

void PlayerInputRelay::onEnable() { hub_ = PlayerEventHub::of(object()); }

bool PlayerInputRelay::held(InputRegistry& registry, Action action) { return registry.anyState(nameOf(action)); }

// Acts only where wish and state differ. A start or stop that is refused leaves the difference
// standing, so it is tried again on the next frame.
void PlayerInputRelay::follow(HubActivity& activity, bool wanted) {
    if (wanted && !activity.isActive()) activity.tryStart();
    if (!wanted && activity.isActive()) activity.tryStop();
}

void PlayerInputRelay::relay() {
    const int frame = time().frame();
    if (relayedFrame_ == frame || !isActiveAndEnabled()) return;
    relayedFrame_ = frame;
    // Looks again for a hub that was not there in `onEnable`; without one the frame passes with
    // nothing relayed.
    if (!hub_) hub_ = PlayerEventHub::of(object());
    if (!hub_) return;
    PlayerEventHub& hub = *hub_;
    InputRegistry& registry = InputRegistry::of(world());
    const PlayerInput& input = registry.frame();

    std::bitset<kActionCount> now;
    for (std::size_t index = 0; index < kActionCount; ++index)
        now[index] = held(registry, static_cast<Action>(index));
    const auto isHeld = [&](Action action) { return now[static_cast<std::size_t>(action)]; };
    const auto pressed = [&](Action action) {
        return now[static_cast<std::size_t>(action)] && !wasHeld_[static_cast<std::size_t>(action)];
    };
    const auto released = [&](Action action) {
        return !now[static_cast<std::size_t>(action)] && wasHeld_[static_cast<std::size_t>(action)];
    };

    const bool allowed = hub.InputAllowGameplay.get(true) && !hub.Dead.isActive();
    // An empty `isFrozen` counts as not frozen; calling an empty `std::function` would throw.
    const bool frozen = isFrozen && isFrozen();

    hub.InputMoveVector.set(allowed && !frozen ? input.move : core::Vec2{});

    // Cleared first, so `frameLook` reports zero while gameplay input is off.
    look_ = {};
    if (allowed) {
        look_ = {registry.axis("Mouse X"), registry.axis("Mouse Y")};
        if (look_ != core::Vec2{}) {
            if (const std::optional<core::Vec2> rotation = hub.Rotation.tryGet()) {
                float pitch = CommonUtility::signedAngle(rotation->x);
                // Looking up lowers the pitch, hence the minus. From pitch 85 with a look of -10,
                // the sum 95 is held at 89, while `look_` keeps the full -10.
                pitch = std::clamp(pitch - look_.y, -kPitchLimit, kPitchLimit);
                hub.Rotation.set({pitch, core::wrapAngle(rotation->y + look_.x)});
            }
        }
    }

    if (allowed) {
        follow(hub.Attack, isHeld(Action::Attack));
        // Running needs forward input too, so letting go of the stick or backing away ends it with
        // the key still down.
        follow(hub.Run, isHeld(Action::Run) && input.move.y > 0);
        follow(hub.Interact, isHeld(Action::Interact));
        if (zoomWhileHeld) follow(hub.Zoom, isHeld(Action::Zoom));
        if (pressed(Action::Reload)) hub.Reload.tryStart();
        if (pressed(Action::Jump)) hub.Jump.tryStart();
        // One press toggles once, however many frames the press is reported on.
        if (!frozen && pressed(Action::Crouch)) {
            if (crouching) {
                hub.Crouch.tryStop();
            } else {
                hub.Crouch.tryStart();
            }
            // Flips even if the hub refused, so it holds the player's wish; the check further down
            // repeats the attempt until the activity agrees.
            crouching = !crouching;
        }
    } else {
        // Only the activities driven by holding end here. Crouch is left as it is, and so is its
        // toggle.
        for (HubActivity* activity : {&hub.Attack, &hub.Run, &hub.Interact})
            if (activity->isActive()) activity->stop();
        if (zoomWhileHeld && hub.Zoom.isActive()) hub.Zoom.stop();
    }
    // The crouch follows the toggle once it can, as standing up waits for headroom.
    if (crouching != hub.Crouch.isActive() && allowed) {
        if (crouching) {
            hub.Crouch.tryStart();
        } else {
            hub.Crouch.tryStop();
        }
    }

    // Raised outside the `allowed` gate, so listeners hear these while the player is dead or
    // frozen as well.
    for (const Action action : kOneShots) {
        if (pressed(action)) actionPressed.raise(action);
        if (released(action)) actionReleased.raise(action);
    }
    // Stored in blocked frames too, so a key held through a block does not count as a fresh press
    // when it ends.
    wasHeld_ = now;
}

} // namespace first_person
