/*
 * Keeps routines and timed calls in two vectors that only grow while a pass runs. A call that has
 * run or been cancelled stays in place with a null owner, and sweep() alone erases entries. The
 * passes can therefore go by index while the code they run adds or cancels work.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/GameTime.h"

#include <algorithm>

namespace scene {

RoutineRun& Scheduler::add(Routine routine) {
    return *routines_.emplace_back(std::make_unique<RoutineRun>(std::move(routine), time_));
}

void Scheduler::schedule(const core::Tracked& owner, std::string_view name, float delay,
                         std::function<void()> function) {
    // The due time is absolute: a delay of 2.5 at time 10 is due at 12.5.
    calls_.push_back({owner, std::string{name}, time_.preciseNow() + delay, std::move(function)});
}

void Scheduler::cancel(const core::Tracked& owner, std::optional<std::string_view> name) {
    for (TimedCall& call : calls_) {
        // Erasing here would shift the entries under runDueCalls(), whose functions may cancel
        // calls.
        if (call.owner == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

bool Scheduler::isPending(const core::Tracked& owner, std::string_view name) const {
    return std::ranges::any_of(calls_,
                               [&](const TimedCall& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::resumeDueRoutines() { resumeWhere(&RoutineRun::isDue); }

void Scheduler::resumeEndOfFrameRoutines() { resumeWhere(&RoutineRun::waitsForEndOfFrame); }

void Scheduler::resumeWhere(bool (RoutineRun::*isReady)() const) {
    // By index, up to the count at the start: a resumed routine may start others, which wait for the next pass.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // Each run has its own allocation, so this reference outlasts a growth of routines_ during
        // resume().
        RoutineRun& run = *routines_[i];
        if ((run.*isReady)()) run.resume();
    }
}

void Scheduler::runDueCalls() {
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        TimedCall& call = calls_[i];
        if (!call.owner || !time_.hasReached(call.due)) continue;
        // Cleared before the function runs, so that inside it this call no longer counts as
        // pending.
        call.owner = nullptr;
        // The function may schedule more calls, which moves this one.
        const auto function = std::move(call.function);
        function();
    }
}

void Scheduler::sweep() {
    std::erase_if(calls_, [](const TimedCall& call) { return !call.owner; });
    std::erase_if(routines_, [](const auto& run) { return run->isExpired(); });
}

} // namespace scene
