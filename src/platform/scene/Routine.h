#pragma once

#include "platform/core/Handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace scene {

class GameTime;
class RoutineRun;

// Work spread over frames: a coroutine that does nothing until a behaviour starts it or another routine awaits it.
//
//     Routine Door::swing() {
//         co_await seconds(2);
//         for (float t = 0; t < 1; t += co_await nextFrame()) setAngle(90 * t);
//         co_await slam();
//     }
//
// A routine outlives the call that made it, so it takes its arguments by value (objects as handles), and is a
// function, never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// A started routine, with the routines that it is awaiting and what the innermost of them waits for.
class RoutineRun : public core::Tracked {
public:
    struct Wait {
        enum class Kind { Nothing, NextFrame, Seconds, Condition, EndOfFrame };

        Kind kind = Kind::Nothing;
        float seconds = 0;
        std::function<bool()> condition;
    };

    RoutineRun(Routine routine, const GameTime& time);
    ~RoutineRun();

    // Stopped from inside, it runs on to its next wait.
    void stop() { expire(); }

    void enter(Routine routine);
    void suspendFor(Wait wait);
    void resume();
    bool isDue() const;
    bool waitsForEndOfFrame() const { return !isExpired() && wait_.kind == Wait::Kind::EndOfFrame; }
    const GameTime& time() const { return time_; }

private:
    const GameTime& time_;
    std::vector<Routine> stack_;
    Wait wait_;
    int waitingSinceFrame_ = 0;
    double waitingSince_ = 0;
};

// Reads as null once the routine has ended or been stopped.
using RoutineHandle = core::Handle<RoutineRun>;

// Stops the routine if it still runs.
inline void stopRoutine(const RoutineHandle& routine) {
    if (routine) routine->stop();
}

// Awaiting it gives the game time of the frame in which the routine goes on.
class [[nodiscard]] TimedWait {
public:
    explicit TimedWait(RoutineRun::Wait::Kind kind, float seconds = 0) : kind_(kind), seconds_(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    float await_resume() const;

private:
    RoutineRun::Wait::Kind kind_;
    float seconds_;
    RoutineRun* run_ = nullptr;
};

template <class Condition>
class [[nodiscard]] ConditionWait {
public:
    // g++ 12 destroys a lambda's captures twice when the lambda is a temporary of a co_await expression.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

    explicit ConditionWait(Condition condition) : condition_(condition) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) {
        RoutineRun& run = *frame.promise().run;
        if (run.isExpired() || condition_()) return;
        run.suspendFor({RoutineRun::Wait::Kind::Condition, 0, [this] { return static_cast<bool>(condition_()); }});
    }
    void await_resume() const {}

private:
    Condition condition_;
};

inline TimedWait nextFrame() { return TimedWait{RoutineRun::Wait::Kind::NextFrame}; }

// After this frame's late updates.
inline TimedWait endOfFrame() { return TimedWait{RoutineRun::Wait::Kind::EndOfFrame}; }

// Game time, and one frame at the least.
inline TimedWait seconds(float duration) { return TimedWait{RoutineRun::Wait::Kind::Seconds, duration}; }

// Goes on at once if the condition holds, and otherwise asks once a frame.
template <class Condition>
ConditionWait<Condition> until(Condition condition) {
    return ConditionWait<Condition>{condition};
}

// Waits for a routine that was started on its own.
inline auto untilEnded(const RoutineHandle& routine) {
    return until([&routine] { return !routine; });
}

} // namespace scene
