/*
 * Measures how the player moves at 30 and at 60 frames a second: its pace, its jump, and how it
 * takes stairs, a ramp and a wall. Each run spawns a player, turns its relay off, drives it
 * through the hub and destroys it, so that the next run starts from rest.
 */
#include "platform/first_person/FirstPersonTest.h"

namespace first_person {
namespace {

class Motor : public FirstPersonTest {};

// The stick is set directly, so these measure the motor alone; the relay would overwrite it from the input, so the
// player is given no input source and the relay is switched off.
TEST_F(Motor, WalksRunsAndCrouchesAtTheSamePaceAt30And60Fps) {
    for (const float fps : {30.0f, 60.0f}) {
        SCOPED_TRACE(fps);
        // Starts far back because the run covers about 32 m along z, ending near z = 12; the floor
        // reaches to 30.
        spawn({0, 0, -20});
        rig.hub->object().get<PlayerInputRelay>()->setEnabled(false);
        // A second to get up to speed, so that pace() sees steady walking. The half seconds
        // further down do the same after each change.
        walk({0, 1}, 1, fps);
        // Metres per second along z, with the measured stretch walked by the call itself: at 4
        // m/s, pace(2) covers 8 m.
        const auto pace = [&](float seconds) {
            const float from = rig.hub->object().position().z;
            walk({0, 1}, seconds, fps);
            return (rig.hub->object().position().z - from) / seconds;
        };
        EXPECT_NEAR(pace(2), 4, 0.05f);
        rig.hub->Run.tryStart();
        walk({0, 1}, 0.5f, fps);
        EXPECT_NEAR(pace(2), 6.5f, 0.08f);
        rig.hub->Run.stop();
        rig.hub->Crouch.tryStart();
        walk({0, 1}, 0.5f, fps);
        EXPECT_NEAR(pace(2), 1.44f, 0.03f);
        rig.hub->object().destroyNow();
    }
}

TEST_F(Motor, JumpsAsHighAt30And60Fps) {
    float heights[2] = {};
    for (const int index : {0, 1}) {
        const float fps = index == 0 ? 30.0f : 60.0f;
        spawn({0, 0, 0});
        rig.hub->object().get<PlayerInputRelay>()->setEnabled(false);
        // A moment with the stick at rest, to settle on the floor before jumping.
        walk({}, 0.2f, fps);
        ASSERT_TRUE(rig.hub->Jump.tryStart());
        float top = 0;
        // One second of frames at either rate, which has to be enough to go up and land again. The
        // top is the highest position seen at the end of a frame.
        for (int frame = 0; frame < static_cast<int>(fps); ++frame) {
            runFrames(1, 1 / fps);
            top = std::max(top, rig.hub->object().position().y);
        }
        heights[index] = top;
        EXPECT_FALSE(rig.hub->Jump.isActive()) << "it has landed";
        EXPECT_NEAR(rig.hub->object().position().y, 0, 0.02f);
        rig.hub->object().destroyNow();
    }
    EXPECT_NEAR(heights[0], 1.0f, 0.03f);
    // Tighter than the check against 1 m: the two rates may differ from each other by a centimetre
    // at most.
    EXPECT_NEAR(heights[0], heights[1], 0.01f);
}

// Stairs of 0.2 m, a 20 degree ramp and a wall met at an angle: the player climbs without dipping and slides along
// the wall without entering it, at both frame rates.
TEST_F(Motor, ClimbsStairsAndSlopesAndSlidesAlongWalls) {
    for (int step = 0; step < 8; ++step) {
        // Each step is a block from the floor up to its own top, 0.2 m to 1.6 m, centred at half
        // that height. The landing continues at 1.6 m, the height expected at the end.
        const float top = 0.2f * static_cast<float>(step + 1);
        box3("Step", {0, top / 2, 2 + 0.35f * static_cast<float>(step)}, {3, top, 0.35f});
    }
    box3("Landing", {0, 0.8f, 7.3f}, {3, 1.6f, 5});
    // The tilt lifts the far end. The near end of the upper face is at 0.9 - 3 sin 20° + 0.1 cos
    // 20°, about -0.03, just under the floor, so there is no edge to step over.
    box3("Ramp", {10, 0.9f, 4}, {3, 0.2f, 6}, {-20, 0, 0});
    box3("Wall", {-10, 1.5f, 3}, {10, 3, 0.5f});
    struct Case {
        const char* name;
        core::Vec3 start;
        core::Vec2 stick;
        float seconds;
    };
    for (const float fps : {30.0f, 60.0f}) {
        for (const Case& path : {Case{"stairs", {0, 0, 0}, {0, 1}, 2.5f}, Case{"ramp", {10, 0, -1}, {0, 1}, 1.5f},
                                 Case{"wall", {-12, 0, 0}, {0.7f, 0.7f}, 2}}) {
            SCOPED_TRACE(testing::Message() << path.name << " at " << fps);
            spawn(path.start);
            rig.hub->object().get<PlayerInputRelay>()->setEnabled(false);
            float last = 0;
            for (int frame = 0; frame < static_cast<int>(path.seconds * fps); ++frame) {
                // Does by hand what walk() does, because the position has to be checked after
                // every single frame.
                rig.hub->InputMoveVector.set(path.stick);
                runFrames(1, 1 / fps);
                const core::Vec3 at = rig.hub->object().position();
                // Compared with the frame before, not with the start: it may sink by 2 cm at most
                // from one frame to the next, but rise freely.
                EXPECT_GE(at.y, last - 0.02f) << "it dipped at z " << at.z;
                last = at.y;
                if (std::string_view{path.name} == "wall") {
                    // The wall's near face is at 3 - 0.25 = 2.75. The player's centre has to stay
                    // 0.35 short of it, give or take 2 cm.
                    EXPECT_LT(at.z, 2.75f - 0.35f + 0.02f);
                }
            }
            const core::Vec3 end = rig.hub->object().position();
            if (std::string_view{path.name} == "stairs") {
                EXPECT_NEAR(end.y, 1.6f, 0.03f);
            }
            if (std::string_view{path.name} == "ramp") {
                EXPECT_GT(end.y, 1.0f);
            }
            if (std::string_view{path.name} == "wall") {
                // The stick points equally along x and z, so the wall is met after about 2.4 m in
                // each. Getting past 2.5 m in x means it went on moving along the wall.
                EXPECT_GT(end.x, -12 + 2.5f) << "it kept sliding";
            }
            rig.hub->object().destroyNow();
        }
    }
}

} // namespace
} // namespace first_person
