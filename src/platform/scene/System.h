#pragma once

#include "platform/core/Handle.h"

namespace scene {

// A platform service that lives as long as the world and takes part in its frames: input, physics, sound and the
// like. Behaviours reach it through `World::system`. Within each phase, systems run in the order they were added.
class System : public core::Tracked {
public:
    virtual ~System() = default;

    // Before anything else; the clocks have moved on.
    virtual void beginFrame() {}

    // After the behaviours' own hooks of each physics step.
    virtual void physicsStep() {}

    // After the frame's last physics step, if any, and before the updates.
    virtual void beforeUpdates() {}

    // After updates, routines and timed calls, and before the late updates.
    virtual void afterUpdates() {}

    // After everything else, a scene change included: the world is now as it will be drawn.
    virtual void endFrame() {}
};

} // namespace scene
