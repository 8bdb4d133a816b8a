/*
 * Runs a started routine as a stack of coroutines: awaiting another pushes it, its end pops back
 * to the one that awaited it, and only the innermost is resumed. A timed or conditional wait is
 * recorded with the frame and game time at which it began, and isDue judges by them.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/GameTime.h"

namespace scene {

void Routine::await_suspend(Frame caller) { caller.promise().run->enter(std::move(*this)); }

RoutineRun::RoutineRun(Routine routine, const GameTime& time) : time_(time) { enter(std::move(routine)); }

RoutineRun::~RoutineRun() {
    // An inner routine may refer to the variables of an outer one.
    while (!stack_.empty())
        stack_.pop_back();
}

void RoutineRun::enter(Routine routine) {
    routine.frame_.promise().run = this;
    stack_.push_back(std::move(routine));
}

void RoutineRun::suspendFor(Wait wait) {
    wait_ = std::move(wait);
    waitingSinceFrame_ = time_.frame();
    waitingSince_ = time_.preciseNow();
}

void RoutineRun::resume() {
    wait_ = {};
    // Entering or finishing an inner routine leaves wait_ empty, so the next innermost one goes on
    // within the same call.
    while (!isExpired() && wait_.kind == Wait::Kind::Nothing) {
        const Routine::Frame innermost = stack_.back().frame_;
        innermost.resume();
        if (innermost.done()) stack_.pop_back();
        if (stack_.empty()) stop();
    }
}

bool RoutineRun::isDue() const {
    // Because of the frame check, even seconds(0) waits for a later frame.
    if (isExpired() || time_.frame() == waitingSinceFrame_) return false;
    switch (wait_.kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::Seconds: return time_.hasReached(waitingSince_ + wait_.seconds);
    case Wait::Kind::Condition: return wait_.condition();
    default: return false;
    }
}

void TimedWait::await_suspend(Routine::Frame frame) {
    run_ = frame.promise().run;
    run_->suspendFor({kind_, seconds_});
}

float TimedWait::await_resume() const { return run_->time().delta(); }

} // namespace scene
