/*
 * Runs an activity through start and stop, changing its state before raising the matching event,
 * so listeners already see the new state. Ending by request, by force and by elapsed time all pass
 * through `end`, and only the request consults the stop conditions.
 */
#include "platform/first_person/HubActivity.h"

#include "platform/scene/World.h"

namespace first_person {

float HubActivity::now() { return scene::world().time().now(); }

bool HubActivity::allAllow(std::vector<Condition>& conditions) {
    std::erase_if(conditions, [](const Condition& condition) { return !condition.owner; });
    // A condition may add or remove conditions while it runs, so a copy is walked; an owner that
    // died meanwhile no longer has a say.
    const auto copy = conditions;
    return std::ranges::all_of(copy, [](const Condition& condition) { return !condition.owner || condition.allows(); });
}

void HubActivity::setRunningDuration(float seconds) {
    if (active_) runningDuration_ = std::max(seconds, 0.0f);
}

bool HubActivity::tryStart(std::optional<int> argument) {
    // Recorded first so that conditions can read it through `requested()`; it stays even when the
    // start is refused.
    requested_ = argument;
    if (active_ || isPaused() || !allAllow(startConditions_)) return false;
    active_ = true;
    argument_ = argument;
    startedAt_ = now();
    runningDuration_ = duration_;
    started.raise();
    return true;
}

bool HubActivity::tryStop() {
    if (!active_ || !allAllow(stopConditions_)) return false;
    end();
    return true;
}

void HubActivity::stop(float pauseSeconds) {
    // Pausing first means that listeners of `stopped` cannot restart it during the pause.
    if (pauseSeconds > 0) pause(pauseSeconds);
    if (active_) end();
}

void HubActivity::pause(float seconds) { pausedUntil_ = std::max(pausedUntil_, now() + seconds); }

bool HubActivity::isPaused() const { return now() < pausedUntil_; }

void HubActivity::removeConditions(const core::Tracked* owner) {
    const auto owned = [owner](const Condition& condition) { return !condition.owner || condition.owner == owner; };
    std::erase_if(startConditions_, owned);
    std::erase_if(stopConditions_, owned);
}

void HubActivity::update() {
    if (active_ && runningDuration_ > 0 && scene::world().time().hasReached(startedAt_ + runningDuration_)) end();
}

void HubActivity::end() {
    active_ = false;
    stopped.raise();
}

} // namespace first_person
