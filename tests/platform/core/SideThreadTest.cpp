/*
 * Starts tasks on a second thread and waits for them, checking that they run there, that an
 * exception comes out of the wait, and that destroying the object still finishes a started task.
 */
#include "platform/core/SideThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

TEST(SideThread, RunsEachTaskBesideTheCallerAndHandsBackWhatItThrew) {
    core::SideThread side;
    // Plain variables written by the other thread: they are read here only after wait() has
    // returned, so the two never overlap.
    std::thread::id ranOn;
    int sum = 0;
    for (int task = 1; task <= 3; ++task) {
        side.start([&, task] {
            ranOn = std::this_thread::get_id();
            sum += task;
        });
        side.wait();
    }
    EXPECT_EQ(sum, 6) << "each task is done when the wait returns";
    EXPECT_NE(ranOn, std::this_thread::get_id());

    side.start([] { throw std::runtime_error{"the task failed"}; });
    EXPECT_THROW(side.wait(), std::runtime_error);
    side.start([&] { sum = 0; });
    EXPECT_NO_THROW(side.wait()) << "a failure is handed back once, and the thread goes on";
    EXPECT_EQ(sum, 0);
    side.wait(); // Nothing started: returns at once.
}

TEST(SideThread, FinishesATaskStartedBeforeItEnds) {
    // Atomic because no wait() comes between start and the check; the destructor at the brace is
    // what must finish the task.
    std::atomic<bool> ran = false;
    {
        core::SideThread side;
        side.start([&] { ran = true; });
    }
    EXPECT_TRUE(ran);
}

} // namespace
