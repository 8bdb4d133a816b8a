/*
 * Checks when routines go on after each kind of wait and what ends them. A Runner's routines note
 * their steps with the frame number, and its late update is noted too, which shows the place
 * within a frame as well. The handle returned by startRoutine tests true while the routine lives
 * and false once it has finished or been stopped. Frame numbers start at 0 before the first
 * runFrames, so "@1" is the first frame.
 */
#include "support/WorldTest.h"

namespace scene {
namespace {

using testing::ElementsAre;

// Notes each step of its routines with the frame it ran in.
class Runner : public Behaviour {
public:
    std::vector<std::string> journal;
    bool ready = false;
    RoutineHandle own;

    void note(std::string_view what) { journal.push_back(fmt::format("{} @{}", what, time().frame())); }

    Routine everyWait() {
        note("first step");
        co_await nextFrame();
        note("next frame");
        co_await endOfFrame();
        note("end of frame");
        co_await seconds(0.5f);
        note("half a second");
        co_await seconds(0);
        note("no seconds");
        co_await until([this] { return ready; });
        note("ready");
        // The condition already holds, so this wait is passed in the same frame.
        co_await until([this] { return ready; });
        note("still ready");
        // Awaiting another routine runs its first step at once and goes on here in the frame in
        // which it ends.
        co_await inner();
        note("inner done");
    }

    Routine inner() {
        note("inner first step");
        co_await nextFrame();
        note("inner next frame");
    }

    Routine stopsItself() {
        // This wait is needed: the first step runs inside startRoutine, before the caller has
        // assigned the returned handle to own.
        co_await nextFrame();
        // Stopping from inside does not cut the running step short; the routine ends when it
        // reaches its next wait.
        stopRoutine(own);
        note("runs on to its next wait");
        co_await nextFrame();
        note("never");
    }

    Routine forever() {
        while (true) {
            note("tick");
            co_await nextFrame();
        }
    }

protected:
    void onLateUpdate() override { note("late update"); }
};

class Routines : public support::WorldTest {
protected:
    // The runner lives in the world of the base class, which is built before this member.
    Runner& runner = world.create("runner").add<Runner>();

    std::vector<std::string> take() { return std::exchange(runner.journal, {}); }
};

TEST_F(Routines, TheFirstStepRunsInsideTheCallThatStartsIt) {
    const RoutineHandle routine = runner.startRoutine(runner.everyWait());
    EXPECT_THAT(take(), ElementsAre("first step @0"));
    EXPECT_TRUE(routine);
}

TEST_F(Routines, EachWaitGoesOnWhenItsMomentComes) {
    runFrames(1);
    take();
    const RoutineHandle routine = runner.startRoutine(runner.everyWait());
    runFrames(1);
    // The routine was started after frame 1, so its next frame is 2. It goes on before that
    // frame's late update and then again after it.
    EXPECT_THAT(take(), ElementsAre("first step @1", "next frame @2", "late update @2", "end of frame @2"));

    // Half a second is 30 frames of a 60th.
    runFrames(29);
    EXPECT_THAT(take(), testing::Not(testing::Contains(testing::HasSubstr("half a second"))));
    runFrames(1);
    // The wait began at the end of frame 2, and 30 frames later is frame 32.
    EXPECT_THAT(take(), testing::Contains("half a second @32"));
    runFrames(1);
    // A wait of zero seconds still gives up the rest of the frame.
    EXPECT_THAT(take(), testing::Contains("no seconds @33"));

    runFrames(2);
    runner.ready = true;
    runFrames(1);
    EXPECT_THAT(take(), ElementsAre("late update @34", "late update @35", "ready @36", "still ready @36",
                                    "inner first step @36", "late update @36"));
    runFrames(1);
    EXPECT_THAT(take(), ElementsAre("inner next frame @37", "inner done @37", "late update @37"));
    EXPECT_FALSE(routine);
}

TEST_F(Routines, AnotherRoutineCanBeAwaitedUntilItEnds) {
    const RoutineHandle first = runner.startRoutine(runner.inner());
    struct Waiter : Behaviour {
        bool done = false;
        // The handle is taken by value, so the coroutine keeps its own copy while it is suspended.
        Routine waitFor(RoutineHandle other) {
            co_await untilEnded(other);
            done = true;
        }
    };
    auto& waiter = runner.object().add<Waiter>();
    waiter.startRoutine(waiter.waitFor(first));
    EXPECT_FALSE(waiter.done);
    // A single frame is enough for both: inner() ends in it, and the waiter notices in that same
    // frame.
    runFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(waiter.done);
}

TEST_F(Routines, ARoutineCanBeStoppedByItsHandleAlsoFromInside) {
    const RoutineHandle ticking = runner.startRoutine(runner.forever());
    runner.own = runner.startRoutine(runner.stopsItself());
    runFrames(1);
    stopRoutine(ticking);
    runFrames(2);
    // Stopped after frame 1, forever() leaves no tick in frames 2 and 3, and "never" is missing
    // too.
    EXPECT_THAT(take(), ElementsAre("tick @0", "tick @1", "runs on to its next wait @1", "late update @1",
                                    "late update @2", "late update @3"));
    EXPECT_FALSE(ticking || runner.own);
    // Stopping through a handle whose routine has already ended must do no harm.
    stopRoutine(ticking);
}

TEST_F(Routines, ARoutineEndsWithItsObjectsActivityButNotWithItsBehaviour) {
    const RoutineHandle routine = runner.startRoutine(runner.forever());
    runner.setEnabled(false);
    runFrames(1);
    // Without the late update, which a disabled behaviour does not get, the ticks go on.
    EXPECT_THAT(take(), ElementsAre("tick @0", "tick @1"));
    EXPECT_TRUE(routine);

    runner.setEnabled(true);
    runner.object().setActive(false);
    EXPECT_FALSE(routine);
    EXPECT_FALSE(runner.startRoutine(runner.forever())) << "nothing starts on an inactive object";
    runner.object().setActive(true);
    runFrames(1);
    // Switching the object on again does not revive the old routine. No tick from the refused
    // start is here either, so not even its first step ran.
    EXPECT_THAT(take(), ElementsAre("late update @2"));

    const RoutineHandle doomed = runner.startRoutine(runner.forever());
    runner.object().destroy();
    // The runner itself is gone after this frame, so its journal must not be read any more.
    runFrames(1);
    EXPECT_FALSE(doomed);
}

} // namespace
} // namespace scene
