#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/System.h"

#include <vector>

namespace animation {

class AnimationDriver;

// Moves every running clip player and state machine once a frame, in the order in which they were enabled.
class AnimationSystem : public scene::System {
public:
    void afterUpdates() override;

private:
    friend class AnimationDriver;

    void add(AnimationDriver& driver);
    void remove(AnimationDriver& driver);

    std::vector<core::Handle<AnimationDriver>> drivers_;
};

} // namespace animation
