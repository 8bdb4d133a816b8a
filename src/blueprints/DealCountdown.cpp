#include "blueprints/DealCountdown.h"

#include "blueprints/TimerColors.h"

namespace blueprints {

bool DealCountdown::start(const RefreshPeriod& period, const core::Handle<ui::Text>& text) {
    const RefreshPeriod::Decision decision = period.decide(keptStart_, core::utcNow());
    beginAt(decision.start, text);
    return RefreshPeriod::dealsAnew(decision.outcome);
}

void DealCountdown::restart(const core::Handle<ui::Text>& text) { beginAt(core::utcNow(), text); }

std::optional<int> DealCountdown::secondsLeft(const RefreshPeriod& period, const core::Handle<ui::Text>& text) {
    if (!start_) return std::nullopt;
    const int left = period.secondsLeft(*start_, core::utcNow());
    if (left <= endingBelowSeconds_ && !ending_) {
        ending_ = true;
        if (text) text->setColor(kTimerEnding);
    }
    return left;
}

void DealCountdown::beginAt(core::UtcTime start, const core::Handle<ui::Text>& text) {
    start_ = start;
    keptStart_ = core::toTimeStampText(start);
    ending_ = false;
    if (text) text->setColor(kTimerRunning);
}

} // namespace blueprints
