#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace character {

// Keeps its object on a bone's world pose after the animation of each frame, so that a hit zone kept elsewhere in
// the tree (under the soldier's "HealthManager") stays on the limb it stands for.
class BoneFollower : public scene::Behaviour {
public:
    core::Handle<scene::Object> bone;

    // Moves now, as a frame's end does.
    void follow();

protected:
    void onStart() override { follow(); }
    void onLateUpdate() override { follow(); }
};

} // namespace character
