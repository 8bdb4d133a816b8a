#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"

namespace first_person {
class PlayerEventHub;
}

// A frame time smoothed over the last frames, which follows each new frame by a tenth of the difference. Frame
// times are real seconds, so that a pause does not count as an endless frame.
namespace match {

inline float smoothedFrameTime(float smoothed, float frameSeconds) {
    constexpr float kFollow = 0.1f;
    return smoothed + (frameSeconds - smoothed) * kFollow;
}

// Keeps the smoothed frame time of the match for whoever wants to show it; it draws nothing itself.
class FPSDisplay : public scene::Behaviour {
public:
    float deltaTime = 0;
    core::Color color{0, 0, 0.5f, 1};
    core::Handle<first_person::PlayerEventHub> PlayerInst;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    scene::Routine findPlayer();
};

} // namespace match
