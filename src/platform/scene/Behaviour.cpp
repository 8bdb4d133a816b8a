/*
 * Moves a behaviour through its life: created once, switched between running and not, started
 * once, then finished and retired. Most changes end in syncRunning(), which compares the wanted
 * state with running_ and calls the enable or disable hook on a difference. Flags are set before
 * the hooks they guard, so a hook that calls back in finds the new state.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/World.h"

namespace scene {

World& Behaviour::world() const { return object_->world(); }

GameTime& Behaviour::time() const { return world().time(); }

void Behaviour::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled || !object_) return;
    object_->markBranchChanged();
    syncRunning();
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && !finished_ && object_ && object_->isActive(); }

// Only queues the behaviour; no hook runs here.
void Behaviour::destroyBehaviour() { world().doomedBehaviours_.emplace_back(this); }

void Behaviour::destroyBehaviourNow() {
    if (finished_) return;
    finish();
    // The hooks that finish() runs may already have led to this one expiring, so that is checked
    // first.
    if (!isExpired()) object_->remove(*this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    if (finished_ || !object_->isActive()) return {};
    RoutineRun& run = world().scheduler_.add(std::move(routine));
    std::erase_if(routines_, [](const RoutineHandle& earlier) { return !earlier; });
    routines_.emplace_back(run);
    // The handle is stored before the first step runs, so a routine that calls stopAllRoutines()
    // in that step is found.
    run.resume();
    return run;
}

void Behaviour::stopAllRoutines() {
    for (const RoutineHandle& routine : routines_)
        stopRoutine(routine);
    routines_.clear();
}

void Behaviour::callAfter(std::string_view name, float delay, std::function<void()> function) {
    world().scheduler_.schedule(*this, name, delay, std::move(function));
}

void Behaviour::cancelCalls(std::string_view name) { world().scheduler_.cancel(*this, name); }

void Behaviour::cancelAllCalls() { world().scheduler_.cancel(*this, std::nullopt); }

bool Behaviour::isCallPending(std::string_view name) const { return world().scheduler_.isPending(*this, name); }

void Behaviour::ensureCreated() {
    if (created_ || finished_ || !object_->isActive()) return;
    created_ = true;
    onCreate();
}

// Hooks can switch anything, so this compares states instead of trusting the change that led here.
void Behaviour::syncRunning() {
    const bool shouldRun = created_ && isActiveAndEnabled();
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    // A first enabling gets no ticks until start(); a later one resumes them at once.
    setTicking(shouldRun && started_);
    if (!shouldRun) return onDisable();
    // Switching off and on before the start queues this twice; start() ignores the second turn
    // because started_ is set.
    if (!started_) world().unstarted_.emplace_back(this);
    onEnable();
}

void Behaviour::start() {
    if (started_ || !running_) return;
    started_ = true;
    setTicking(true);
    onStart();
}

void Behaviour::setTicking(bool ticking) {
    if (std::exchange(ticking_, ticking) == ticking) return;
    for (std::size_t tick = 0; tick < kTickCount; ++tick) {
        if (!ticks_[tick]) continue;
        TickList& list = world().tickLists_[tick];
        ticking ? list.add(*this) : list.remove(*this);
    }
}

void Behaviour::finish() {
    if (std::exchange(finished_, true)) return;
    stopAllRoutines();
    // With finished_ set, a running behaviour gets onDisable() here, ahead of onDestroy(). One
    // that was never created gets neither.
    syncRunning();
    if (created_) onDestroy();
}

void Behaviour::retire() {
    finished_ = true;
    world().index_.remove(*this);
    expire();
}

} // namespace scene
