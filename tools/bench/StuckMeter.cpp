/*
 * Keeps a sliding window of recent positions for each bot and compares its two ends. Time counts
 * as wanted on every sample where the motor wants to move, but as stuck only once the window is
 * full: a bot blocked for its first 3 s adds 3 s to wanted_ and about 1 s to stuck_.
 */
#include "bench/StuckMeter.h"

#include "platform/bots/BotMotor.h"

#include <algorithm>

namespace bench {
namespace {

constexpr float kStuckWindowSeconds = 2;
constexpr float kStuckDistance = 0.5f;
constexpr int kWindowFrames = static_cast<int>(kStuckWindowSeconds / StuckMeter::kFrameSeconds);

} // namespace

void StuckMeter::beginFrame() {
    std::erase_if(tracks_, [](const Track& track) { return !track.bot; });
}

void StuckMeter::sample(scene::Object& bot) {
    auto found = std::ranges::find(tracks_, &bot, [](const Track& track) { return track.bot.get(); });
    if (found == tracks_.end()) found = tracks_.insert(tracks_.end(), Track{&bot, {}});
    const auto* motor = bot.get<bots::BotMotor>();
    if (!motor || !motor->wantsToMove()) {
        // A bot that stops by choice starts over with an empty window, so its pause is never taken
        // for being stuck.
        found->positions.clear();
        return;
    }
    wanted_ += kFrameSeconds;
    found->positions.push_back(bot.position());
    if (static_cast<int>(found->positions.size()) > kWindowFrames) found->positions.pop_front();
    if (static_cast<int>(found->positions.size()) == kWindowFrames &&
        glm::distance(found->positions.front(), found->positions.back()) < kStuckDistance)
        stuck_ += kFrameSeconds;
}

} // namespace bench
