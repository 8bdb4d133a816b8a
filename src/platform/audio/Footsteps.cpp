/*
 * Turns the horizontal distance an object covers between updates into step sounds. Each update
 * adds to a running distance, and once that reaches the gait's stride, a step plays at the
 * object's position. The ground there picks the recipe, and small random changes vary volume and
 * pitch.
 */
#include "platform/audio/Footsteps.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/World.h"

namespace audio {
namespace {

// More than this in one frame is a jump from place to place, not a walk.
constexpr float kLongestFrameStride = 2.5f;

// No two steps sound quite alike.
constexpr float kPitchSpread = 0.07f;
constexpr float kVolumeSpread = 0.08f;

} // namespace

std::string Footsteps::recipeFor(Ground ground) { return fmt::format("steps/{}", core::nameOf(ground)); }

void Footsteps::onEnable() {
    last_ = object().position();
    travelled_ = 0;
}

void Footsteps::onUpdate() {
    const core::Vec3 here = object().position();
    const core::Vec3 moved = here - last_;
    // Moves on even when the frame is then skipped, so ground covered in the air, crouched or by a
    // jump is not counted later.
    last_ = here;
    const float distance = glm::length(core::Vec2{moved.x, moved.z});
    if (!grounded || gait == Gait::Crouch || distance > kLongestFrameStride) return;
    travelled_ += distance;
    const float stride = gait == Gait::Run ? runStride : walkStride;
    if (travelled_ < stride) return;
    // Keeps the overshoot so that steps stay evenly spaced: 1.6 m walked at a stride of 1.5 leaves
    // 0.1 towards the next.
    travelled_ = std::fmod(travelled_, stride);
    step();
}

void Footsteps::step() {
    auto* system = world().findSystem<AudioSystem>();
    if (gait == Gait::Crouch || !system) return;
    const Acoustics* acoustics = system->acoustics();
    const core::Vec3 feet = object().position();
    lastGround_ = acoustics ? acoustics->groundAt(feet) : Ground::Stone;
    ++steps_;
    const float volume =
        (gait == Gait::Run ? kRunVolume : kWalkVolume) * (1 + random_.range(-kVolumeSpread, kVolumeSpread));
    system->playAt(recipeFor(lastGround_), feet, volume, 1 + random_.range(-kPitchSpread, kPitchSpread), kNearDistance);
}

} // namespace audio
