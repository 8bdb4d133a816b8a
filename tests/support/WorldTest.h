/*
 * Steps an empty world by hand at 60 frames a second, with the log captured and randomness seeded
 * with 1.
 */
#pragma once

#include "platform/core/Random.h"
#include "platform/scene/World.h"
#include "support/LogCapture.h"

namespace support {

// An empty world without systems, for testing the platform.
class WorldTest : public testing::Test {
protected:
    void runFrames(int count, float seconds = 1.0f / 60) {
        for (int frame = 0; frame < count; ++frame)
            world.runFrame(seconds);
    }
    void wait(float seconds) { runFrames(static_cast<int>(std::round(seconds * 60))); }

    LogCapture log;
    core::Random random{1};
    core::Provided<core::Random> providedRandom{random};
    // Declared last, so the world is destroyed first, while the random source and log still exist.
    scene::World world;
};

} // namespace support
