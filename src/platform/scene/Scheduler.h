#pragma once

#include "platform/scene/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace scene {

// Holds a world's running routines and pending timed calls. Game code reaches it through Behaviour.
class Scheduler {
public:
    explicit Scheduler(const GameTime& time) : time_(time) {}

    // Takes the routine without running its first step.
    RoutineRun& add(Routine routine);

    void schedule(const core::Tracked& owner, std::string_view name, float delay, std::function<void()> function);

    // Without a name, all of the owner's calls.
    void cancel(const core::Tracked& owner, std::optional<std::string_view> name);
    bool isPending(const core::Tracked& owner, std::string_view name) const;

    // What is added during one of these passes waits for the next.
    void resumeDueRoutines();
    void runDueCalls();
    void resumeEndOfFrameRoutines();

    // Frees what has ended. No routine or call may be running.
    void sweep();

private:
    struct TimedCall {
        core::Handle<const core::Tracked> owner; // Null once it has run or been cancelled.
        std::string name;
        double due;
        std::function<void()> function;
    };

    void resumeWhere(bool (RoutineRun::*isReady)() const);

    const GameTime& time_;
    std::vector<std::unique_ptr<RoutineRun>> routines_;
    std::vector<TimedCall> calls_;
};

} // namespace scene
