#pragma once

#include "platform/core/Event.h"
#include "platform/first_person/HubActivity.h"
#include "platform/first_person/PlayerInput.h"
#include "platform/scene/Behaviour.h"

#include <functional>

// Turns the frame's input into the player's doings: the move and look values and the activities of the hub, on the
// player's root object beside the hub. It runs once a frame, before the motor and the camera read what it wrote, so
// that a touch turns the view in the frame in which it arrives.
//
// Gates: while the hub's `InputAllowGameplay` is off (dead, spectating) nothing steers the player; while the game's
// freeze holds (`isFrozen`), moving and crouching stop and the rest goes on. One-shot actions that the game handles
// itself (scope, drop, swap, buy, scoreboard, options, weapon choice) come out as `actionPressed` and `actionReleased`.
namespace first_person {

class InputRegistry;
class PlayerEventHub;

class PlayerInputRelay : public scene::Behaviour {
public:
    std::function<bool()> isFrozen;

    // The crouch toggle: one press crouches, the next stands.
    bool crouching = false;

    // The scope follows the zoom action while it is held; the game turns this off when its weapons step the scope
    // themselves, and listens to `actionPressed` instead.
    bool zoomWhileHeld = true;

    core::Event<Action> actionPressed;
    core::Event<Action> actionReleased;

    // Does the frame's work if it has not been done yet; the motor and camera call it before they read.
    void relay();

    // The look applied this frame, in degrees (x to the right, y up).
    core::Vec2 frameLook() const { return look_; }

protected:
    void onEnable() override;
    void onUpdate() override { relay(); }

private:
    bool held(InputRegistry& registry, Action action);
    void follow(HubActivity& activity, bool wanted);

    core::Handle<PlayerEventHub> hub_;
    std::bitset<kActionCount> wasHeld_;
    core::Vec2 look_;
    int relayedFrame_ = -1;
};

} // namespace first_person
