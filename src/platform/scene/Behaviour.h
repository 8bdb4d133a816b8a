#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Message.h"
#include "platform/scene/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace scene {

using core::Handle;

class Object;
class World;

// The hooks that recur, and how many there are.
enum class Tick { PhysicsStep, Update, LateUpdate };
inline constexpr std::size_t kTickCount = 3;

// One piece of an object's conduct. Its object owns it; `Object::add` creates it. Its constructor only sets fields,
// since the object and the world are out of reach until `onCreate`.
//
// A behaviour runs while it is enabled and its object is active. Its other functions can be called at any time.
class Behaviour : public core::Tracked {
public:
    virtual ~Behaviour() = default;

    Object& object() const { return *object_; }
    bool hasObject() const { return object_ != nullptr; } // False only while `Object::addConfigured` configures it.
    World& world() const;
    GameTime& time() const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // These remove this behaviour only, at the frame's end or now. Its memory stays valid until the frame ends.
    void destroyBehaviour();
    void destroyBehaviourNow();

    // The first step runs inside this call. The routine ends when the object is deactivated or the behaviour is
    // destroyed, but not when the behaviour is disabled. On an inactive object nothing starts.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    // Calls a member function after a delay in game time, even if the object is inactive by then. The name serves to
    // cancel it, and may be pending several times.
    template <class Self, class Result>
    void callAfter(std::string_view name, float delay, Result (Self::*method)()) {
        callAfter(name, delay, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    void callAfter(std::string_view name, float delay, std::function<void()> function);
    void cancelCalls(std::string_view name);
    void cancelAllCalls();
    bool isCallPending(std::string_view name) const;

protected:
    // Once, when the object is first active, whether or not the behaviour is enabled. In a scene or template, all
    // fields are set by then, and every `onCreate` comes before any `onEnable`.
    virtual void onCreate() {}

    // Each time the behaviour begins and stops running.
    virtual void onEnable() {}
    virtual void onDisable() {}

    // Once, after the code that first enabled it has returned and before its first update.
    virtual void onStart() {}

    // Only the classes that override one of these three are visited, in the order in which they were enabled.
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}

    // Once, if `onCreate` ran. Handles to what is being destroyed still work.
    virtual void onDestroy() {}

    // Hears the named messages sent to the active object, even while disabled.
    virtual void answer(Message&) {}

private:
    friend class Object;
    friend class ObjectIndex;
    friend class TickList;
    friend class World;

    // An override is either out of reach from here or has its own class in its type.
    template <class T>
    static constexpr std::array<bool, kTickCount> ticksOf() {
        using Inherited = void (Behaviour::*)();
        constexpr bool noStep = requires(void (*take)(Inherited)) { take(&T::onPhysicsStep); };
        constexpr bool noUpdate = requires(void (*take)(Inherited)) { take(&T::onUpdate); };
        constexpr bool noLateUpdate = requires(void (*take)(Inherited)) { take(&T::onLateUpdate); };
        return {!noStep, !noUpdate, !noLateUpdate};
    }

    void ensureCreated();
    void syncRunning();
    void start();
    void setTicking(bool ticking);
    void finish();
    void retire();

    Object* object_ = nullptr;
    std::uint64_t id_ = 0;
    std::vector<RoutineHandle> routines_;
    std::array<std::uint32_t, kTickCount> tickSlots_{};
    std::array<bool, kTickCount> ticks_{};
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ticking_ = false;
    bool finished_ = false;
};

} // namespace scene
