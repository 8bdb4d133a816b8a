#include "blueprints/DealCountdown.h"

#include "blueprints/TimerColors.h"
#include "platform/core/Log.h"

#include <array>

namespace blueprints {

namespace {

// The log's word for each way a screen's opening finds its deal, in the order of `RefreshPeriod::Outcome`: a new
// period, a period caught up, a period running on, and a new period after many expired ones.
constexpr std::array<std::string_view, 4> kOutcomeWords{"0000", "1111", "2222", "3333"};

} // namespace

bool DealCountdown::start(const RefreshPeriod& period, const core::Handle<ui::Text>& text) {
    const RefreshPeriod::Decision decision = period.decide(keptStart_, core::utcNow());
    beginAt(decision.start, text);
    core::logInfo("{}", kOutcomeWords[static_cast<std::size_t>(decision.outcome)]);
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
