/*
 * Checks which clocks the time scale slows or stops. One Clockwork counts updates, physics steps,
 * frame waits, second waits and timed calls side by side, so a test can compare them after the
 * same frames. A frame lasts a 60th of a second unless a test gives another length.
 */
#include "support/WorldTest.h"

namespace scene {
namespace {

class Clockwork : public Behaviour {
public:
    int updates = 0;
    int steps = 0;
    int frameWaits = 0;
    int secondWaits = 0;
    int calls = 0;

    Routine everyFrame() {
        while (true) {
            co_await nextFrame();
            ++frameWaits;
        }
    }

    Routine everySecond() {
        while (true) {
            co_await seconds(1);
            ++secondWaits;
        }
    }

    void callEverySecond() {
        // Each call schedules the next one itself, as callAfter runs its function just once.
        callAfter("tick", 1, [this] {
            ++calls;
            callEverySecond();
        });
    }

protected:
    void onUpdate() override { ++updates; }
    void onPhysicsStep() override { ++steps; }
};

class TimeScale : public support::WorldTest {
protected:
    // clockwork is declared further down but is initialised before this body runs, so it can be
    // used here.
    TimeScale() {
        clockwork.startRoutine(clockwork.everyFrame());
        clockwork.startRoutine(clockwork.everySecond());
        clockwork.callEverySecond();
    }

    Clockwork& clockwork = world.create("clockwork").add<Clockwork>();
};

TEST_F(TimeScale, AtZeroTheGameClockTimedCallsAndSecondWaitsStandStillWhileFramesGoOn) {
    world.registry().addScene("Next", [](World& next) { next.create("loaded"); });
    world.time().setScale(0);
    // 120 frames are 2 seconds of real time, which the real clock shows while the game clock stays
    // at 0.
    runFrames(120);
    EXPECT_EQ(world.time().now(), 0);
    EXPECT_EQ(world.time().delta(), 0);
    EXPECT_NEAR(world.time().realNow(), 2, 1e-4);
    EXPECT_EQ(clockwork.updates, 120);
    EXPECT_EQ(clockwork.frameWaits, 120);
    EXPECT_EQ(clockwork.steps, 0);
    EXPECT_EQ(clockwork.secondWaits, 0);
    EXPECT_EQ(clockwork.calls, 0);

    // Loading a scene counts frames and not game time, so it also finishes at zero.
    world.loadSceneAsync("Next");
    runFrames(2);
    EXPECT_EQ(world.sceneName(), "Next");
    EXPECT_NE(world.findByName("loaded"), nullptr);
}

TEST_F(TimeScale, TheScaleSetsThePaceOfTheGameClockAndTheStepsFollowIt) {
    world.time().setScale(0.5f);
    runFrames(120);
    EXPECT_NEAR(world.time().now(), 1, 1e-4);
    EXPECT_EQ(clockwork.secondWaits, 1);
    EXPECT_EQ(clockwork.calls, 1);
    // 120 frames at half pace make 1 second of game time, which is 50 steps of 0.02.
    EXPECT_EQ(clockwork.steps, 50);

    world.time().setScale(1);
    runFrames(60);
    EXPECT_NEAR(world.time().now(), 2, 1e-4);
    EXPECT_EQ(clockwork.secondWaits, 2);
    EXPECT_EQ(clockwork.calls, 2);
    EXPECT_EQ(clockwork.steps, 100);
}

TEST_F(TimeScale, AFrameCountsAtMostATenthOfASecondAndStepsCarryTheRemainder) {
    // The 5 seconds are cut to 0.1, which gives 5 steps and not 250.
    runFrames(1, 5);
    EXPECT_NEAR(world.time().now(), 0.1, 1e-6);
    EXPECT_EQ(clockwork.steps, 5);
    runFrames(1, 0.05f);
    // 0.05 seconds are two and a half steps: 2 run and 0.01 is carried over.
    EXPECT_EQ(clockwork.steps, 7);
    runFrames(1, 0.01f);
    // The carried 0.01 and the new 0.01 make one whole step. Nothing is left over, so the blend is
    // 0.
    EXPECT_EQ(clockwork.steps, 8);
    EXPECT_NEAR(world.time().physicsBlend(), 0, 1e-4);
}

} // namespace
} // namespace scene
