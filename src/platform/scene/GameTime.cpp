/*
 * Advances the clocks once a frame, then hands out the same game time in fixed physics steps.
 */
#include "platform/scene/GameTime.h"

#include <algorithm>

namespace scene {

void GameTime::beginFrame(float seconds) {
    ++frame_;
    realDelta_ = seconds > 0 ? std::min(seconds, kLongestFrame) : 0;
    frameScale_ = scale_;
    realNow_ += realDelta_;
    // delta() gives the frame's length here only if the last takePhysicsStep() returned false.
    now_ += delta();
    unsimulated_ += delta();
}

bool GameTime::takePhysicsStep() {
    inPhysicsStep_ = unsimulated_ + kRounding >= kPhysicsStep;
    if (inPhysicsStep_) unsimulated_ -= kPhysicsStep;
    return inPhysicsStep_;
}

} // namespace scene
