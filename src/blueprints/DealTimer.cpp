#include "blueprints/DealTimer.h"

#include "blueprints/TimerColors.h"
#include "platform/core/Log.h"

#include <array>

namespace blueprints {

namespace {

// The log's word for each way a screen's opening finds its deal, in the order of `RefreshPeriod::Outcome`: a new
// period, a period caught up, a period running on, and a new period after many expired ones.
constexpr std::array<std::string_view, 4> kOutcomeWords{"0000", "1111", "2222", "3333"};

} // namespace

void DealTimer::CallStart() {
    const RefreshPeriod::Decision decision = period().decide(keptStart_, core::utcNow());
    beginAt(decision.start);
    core::logInfo("{}", kOutcomeWords[static_cast<std::size_t>(decision.outcome)]);
    deal(RefreshPeriod::dealsAnew(decision.outcome));
}

void DealTimer::refreshTime() {
    beginAt(core::utcNow());
    deal(true);
}

void DealTimer::onUpdate() {
    if (!start_) return;
    const int left = period().secondsLeft(*start_, core::utcNow());
    if (left <= endingBelowSeconds_ && !ending_) {
        ending_ = true;
        if (TextComponent) TextComponent->setColor(kTimerEnding);
    }
    if (TextComponent) TextComponent->setText(leftText(left));
    if (left <= 0) {
        core::logInfo("Time is Over");
        refreshTime();
    }
}

void DealTimer::beginAt(core::UtcTime start) {
    start_ = start;
    keptStart_ = core::toTimeStampText(start);
    ending_ = false;
    if (TextComponent) TextComponent->setColor(kTimerRunning);
}

} // namespace blueprints
