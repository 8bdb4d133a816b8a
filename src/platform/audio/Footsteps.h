#pragma once

#include "platform/audio/Acoustics.h"
#include "platform/core/Handle.h"
#include "platform/core/Random.h"
#include "platform/scene/Behaviour.h"

namespace audio {

// How a walker moves, which decides how loud its steps are.
enum class Gait { Crouch, Walk, Run };

// The steps of whoever walks with its object: each stride on the ground sounds, placed at the feet, by what the map's
// `Acoustics` says the ground is ("steps/sand" and so on). Running is loud, walking soft, and crouching silent. The
// owner tells it every frame how it moves; the distance is its object's own, so a teleport makes no step.
class Footsteps : public scene::Behaviour {
public:
    Gait gait = Gait::Walk;
    bool grounded = true;

    // Metres from one step to the next.
    float walkStride = 1.5f;
    float runStride = 2.1f;

    // Of the clip, before distance. A step is at full loudness within `nearDistance` metres, and halves with each
    // doubling beyond: far enough that an enemy's steps carry over the ambience at 15 m.
    static constexpr float kWalkVolume = 0.6f;
    static constexpr float kRunVolume = 0.8f;
    static constexpr float kNearDistance = 6;

    int steps() const { return steps_; }
    Ground lastGround() const { return lastGround_; }

    // Sounds one step now, whatever the stride.
    void step();

    static std::string recipeFor(Ground ground);

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    core::Vec3 last_;
    float travelled_ = 0;
    int steps_ = 0;
    Ground lastGround_ = Ground::Stone;
    core::Random random_{0x57E9};
};

} // namespace audio
