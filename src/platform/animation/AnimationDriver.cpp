#include "platform/animation/AnimationDriver.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/scene/World.h"

namespace animation {

void AnimationDriver::advance(float seconds) {
    step(seconds);
    mixer_.apply();
}

void AnimationDriver::onEnable() { world().system<AnimationSystem>().add(*this); }

void AnimationDriver::onDisable() {
    if (auto* system = world().findSystem<AnimationSystem>()) system->remove(*this);
}

void AnimationDriver::deliver(const ClipEvent& event) {
    // The handlers may switch this object off; the event goes out all the same, as it was reached.
    const core::Handle<AnimationDriver> self = this;
    if (event.text) {
        object().send({event.name, *event.text});
    } else if (event.number) {
        object().send({event.name, *event.number});
    } else {
        object().send(scene::Message{event.name});
    }
    if (self) eventReached.raise(event);
}

} // namespace animation
