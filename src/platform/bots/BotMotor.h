#pragma once

#include "platform/bots/NavAgent.h"
#include "platform/scene/Behaviour.h"

#include <array>

namespace bots {

// A bot's legs: it walks its navigation agent toward the goal that the brain gives, makes the noise of its steps,
// and notices when it makes no progress.
//
// Once there it stands: it no longer wants to move, and asking again for the same goal keeps it standing, so that a
// brain may repeat its wish every time it thinks.
//
// Stuck means that the bot wanted to move for `kStuckAfterSeconds` and gained under `kLeastProgress` in that time.
// Anything that gains under that distance in two seconds is therefore noticed within 1.5 s. The motor then unsticks
// itself: first it asks for a new path, then it steps aside to a free point near by, and the brain hears of it
// through `stuckCount` so that it can choose another goal.
class BotMotor : public scene::Behaviour {
public:
    static constexpr float kStuckAfterSeconds = 1.5f;
    static constexpr float kLeastProgress = 0.5f; // Metres in that time.

    // Running makes steps that enemies can hear; sneaking at fighting speed does not.
    static constexpr float kAudibleSpeed = 3.0f; // m/s
    static constexpr float kStepSeconds = 0.4f;

    // Goes toward the goal; asking again for the same goal (within a step) keeps the path, or the standing there.
    bool goTo(core::Vec3 goal, float speed);
    void hold();

    bool wantsToMove() const { return wantsToMove_; }
    bool hasArrived() const;
    core::Vec3 goal() const { return goal_; }
    core::Vec3 velocity() const;

    bool isStuck() const { return stuck_; }
    int stuckCount() const { return stuckCount_; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void sample(float now);
    void unstick();

    core::Handle<NavAgent> agent_;
    core::Vec3 goal_;
    float speed_ = 0;
    bool wantsToMove_ = false;
    bool standsAtGoal_ = false; // Arrived at `goal_`, and stopped there.
    bool stuck_ = false;
    int stuckCount_ = 0;
    int unstickTries_ = 0;
    float nextStepNoise_ = 0;

    // Where the bot stood in the last moments, while it wanted to move.
    static constexpr float kSampleSeconds = 0.25f;
    static constexpr int kSamples = static_cast<int>(kStuckAfterSeconds / kSampleSeconds) + 1;
    std::array<core::Vec3, kSamples> samples_{};
    int sampled_ = 0; // In a row, while wanting to move.
    float nextSample_ = 0;
    float asideUntil_ = 0; // While stepping aside, the real goal waits.
};

} // namespace bots
