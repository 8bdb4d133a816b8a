#pragma once

#include "platform/scene/World.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace support {

// Runs frames of 1/60 s as the wall clock goes by until the condition holds, and keeps the longest that one frame
// took: a frame that waits for the network shows here.
class FrameWatch {
public:
    template <class Condition>
    bool runUntil(scene::World& world, Condition condition, double limitSeconds = 20) {
        using Clock = std::chrono::steady_clock;
        const auto end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
        while (!condition()) {
            if (Clock::now() > end) return false;
            const Clock::time_point start = Clock::now();
            world.runFrame(1.0f / 60);
            longestMs_ = std::max(longestMs_, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            ++frames_;
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        }
        return true;
    }

    double longestMs() const { return longestMs_; }
    int frames() const { return frames_; }

private:
    double longestMs_ = 0;
    int frames_ = 0;
};

} // namespace support
