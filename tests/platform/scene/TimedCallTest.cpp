/*
 * Checks calls scheduled with a delay: when they run, in what order, and what cancels them. They
 * are kept under a name that need not be unique, and a Caller records the calls that ran. The
 * delays use game time, and the frames are a 60th of a second where no length is given, so 0.5
 * seconds are 30 frames.
 */
#include "support/WorldTest.h"

namespace scene {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Caller : public Behaviour {
public:
    std::vector<std::string> calls;

    void call(std::string_view name, float delay) {
        // The name is copied into a string of its own, since the view may refer to text that is
        // gone when the call runs.
        callAfter(name, delay, [this, name = std::string{name}] { calls.push_back(name); });
    }
    void ring() { calls.emplace_back("ring"); }
};

class TimedCalls : public support::WorldTest {
protected:
    Caller& caller = world.create("caller").add<Caller>();
};

TEST_F(TimedCalls, RunAfterTheirDelayEvenOnAnInactiveObjectOrDisabledBehaviour) {
    caller.callAfter("ring", 0.5f, &Caller::ring);
    caller.setEnabled(false);
    // Neither the disabled behaviour nor the inactive object holds a pending call back.
    // Destruction does, as a later test shows.
    caller.object().setActive(false);
    EXPECT_TRUE(caller.isCallPending("ring"));
    runFrames(29);
    EXPECT_THAT(caller.calls, IsEmpty());
    runFrames(1);
    EXPECT_THAT(caller.calls, ElementsAre("ring"));
    EXPECT_FALSE(caller.isCallPending("ring"));
}

TEST_F(TimedCalls, ANameMayBePendingSeveralTimesAndCallsDueTogetherRunInSchedulingOrder) {
    caller.call("late", 0.05f);
    caller.call("early", 0.03f);
    caller.call("early", 0.03f);
    caller.call("later frame", 0.07f);
    // At 0.06 seconds the first three are all due. They run in the order they were scheduled, so
    // "late" comes first although its delay is longer.
    runFrames(1, 0.06f);
    EXPECT_THAT(caller.calls, ElementsAre("late", "early", "early"));
    runFrames(1, 0.06f);
    EXPECT_THAT(caller.calls, ElementsAre("late", "early", "early", "later frame"));
}

TEST_F(TimedCalls, AreCancelledByNameOrByDestruction) {
    caller.call("a", 0.1f);
    caller.call("a", 0.2f);
    caller.call("b", 0.1f);
    // Cancelling a name removes every pending call that has it, here both with their different
    // delays.
    caller.cancelCalls("a");
    EXPECT_FALSE(caller.isCallPending("a"));
    EXPECT_TRUE(caller.isCallPending("b"));
    caller.cancelCalls("nothing");
    runFrames(30);
    EXPECT_THAT(caller.calls, ElementsAre("b"));

    bool ran = false;
    Object& doomed = world.create("doomed");
    doomed.add<Caller>().callAfter("x", 0.1f, [&] { ran = true; });
    // A second Caller on the same object: destroying it alone must take its calls along while the
    // object lives on.
    Caller& removed = caller.object().add<Caller>();
    removed.callAfter("x", 0.1f, [&] { ran = true; });
    removed.destroyBehaviour();
    doomed.destroy();
    // 12 frames are 0.2 seconds, well past the delay of 0.1.
    runFrames(12);
    EXPECT_FALSE(ran);
}

TEST_F(TimedCalls, ACallThatSchedulesItselfAgainWaitsForTheNextFrame) {
    int runs = 0;
    // The function needs a name of its own so that it can capture itself by reference and be
    // scheduled again.
    std::function<void()> again = [&] {
        ++runs;
        // With a delay of zero this is due immediately. If it ran in the same frame, the frame
        // would never end; instead each frame runs it once, 3 in all.
        caller.callAfter("again", 0, again);
    };
    caller.callAfter("again", 0, again);
    runFrames(3);
    EXPECT_EQ(runs, 3);
}

TEST_F(TimedCalls, DestroyAfterADelayRemovesTheObjectThen) {
    const Handle<Object> object = caller.object();
    object->destroyAfter(0.5f);
    // Being inactive does not delay the destruction.
    object->setActive(false);
    runFrames(29);
    EXPECT_TRUE(object);
    runFrames(1);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace scene
