/*
 * Keeps drivers in a list and advances each active one by its own clock, scaled or real. Removal
 * only empties a slot, and the next pass drops it, so indices hold while handlers run.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/animation/AnimationDriver.h"
#include "platform/scene/World.h"

namespace animation {

void AnimationSystem::add(AnimationDriver& driver) { drivers_.emplace_back(&driver); }

void AnimationSystem::remove(AnimationDriver& driver) {
    for (auto& slot : drivers_) {
        if (slot.get() == &driver) slot = nullptr;
    }
}

void AnimationSystem::afterUpdates() {
    std::erase_if(drivers_, [](const auto& driver) { return !driver; });
    // Events may enable or disable drivers meanwhile; the new ones wait for the next frame.
    const std::size_t count = drivers_.size();
    // Walks by index, since an add during the pass may reallocate the vector and break iterators.
    for (std::size_t index = 0; index < count; ++index) {
        AnimationDriver* driver = drivers_[index].get();
        if (!driver || !driver->isActiveAndEnabled()) continue;
        const scene::GameTime& time = driver->time();
        driver->advance(driver->updateMode == UpdateMode::UnscaledTime ? time.realDelta() : time.delta());
    }
}

} // namespace animation
