/*
 * Runs its own frame-time average and writes it out only while the panel is active; the two
 * switches work independently of each other.
 */
#include "match/hud/InGameInfoPopUpController.h"

#include "match/hud/FPSDisplay.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace match {
namespace {

// The frame counter starts again past this, long before it could overflow.
constexpr int kCounterLimit = 100000;

void toggle(const core::Handle<scene::Object>& holder) {
    // Flips the object's own flag, whatever state its parents are in.
    if (holder) holder->setActive(!holder->isActiveSelf());
}

} // namespace

std::string InGameInfoPopUpController::frameTimeText(float seconds) {
    // No frame has been measured at 0 seconds, so the rate reads 0 instead of dividing by zero.
    const float framesPerSecond = seconds > 0 ? 1 / seconds : 0;
    return fmt::format("{:.1f} ms ({:.0f} fps)", seconds * 1000, framesPerSecond);
}

void InGameInfoPopUpController::fpsInfoCalled() { toggle(FPS_Holder); }

void InGameInfoPopUpController::pingInfoCalled() { toggle(Ping_Holder); }

void InGameInfoPopUpController::onUpdate() {
    // Averaged while hidden too, so the panel opens on a current value.
    deltaTime = smoothedFrameTime(deltaTime, time().realDelta());
    if (FPS_Holder && FPS_Holder->isActive() && FPS_Text) FPS_Text->setText(frameTimeText(deltaTime));
    if (counter > kCounterLimit) counter = 0;
    ++counter;
}

} // namespace match
