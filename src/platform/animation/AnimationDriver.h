#pragma once

#include "platform/animation/PoseMixer.h"
#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"

namespace animation {

// Which clock an animation follows: the game's, which stops at time scale 0, or the real one, for menus that move
// while the game is paused.
enum class UpdateMode { GameTime, UnscaledTime };

// What the clip players and the state machines share: they move on once a frame, after the updates and before the
// late updates, so that a late update sees this frame's pose and may still change it. The world needs an
// `AnimationSystem`.
class AnimationDriver : public scene::Behaviour {
public:
    UpdateMode updateMode = UpdateMode::GameTime;

    // Every event of the clips played, after it has been sent to the object as a named message.
    core::Event<const ClipEvent&> eventReached;

    // Moves time on and writes the pose, as a frame does.
    void advance(float seconds);

protected:
    void onEnable() override;
    void onDisable() override;

    // Moves the clocks by `seconds` and adds the weighted samples to the mixer.
    virtual void step(float seconds) = 0;

    // Sends the event to the object, with its argument if it has one, and raises `eventReached`.
    void deliver(const ClipEvent& event);

    PoseMixer mixer_;

private:
    friend class AnimationSystem;
};

} // namespace animation
