#pragma once

#include "blueprints/RefreshPeriod.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

// The countdown of a timed deal, which the reel and the black market share: when the deal began, kept in the player's
// state as a time stamp, and the colour of the text that shows what is left, which changes once the end is near. Each
// owner shows the figure in its own form and deals in its own way.
namespace blueprints {

class DealCountdown {
public:
    // `keptStart` is the player's stored stamp, which outlives the owner.
    DealCountdown(std::string& keptStart, int endingBelowSeconds)
        : keptStart_(keptStart), endingBelowSeconds_(endingBelowSeconds) {}

    // Decides from the kept start whether the deal runs on, and keeps the start it runs from; true where a new deal
    // is due.
    bool start(const RefreshPeriod& period, const core::Handle<ui::Text>& text);

    // A new deal begins now.
    void restart(const core::Handle<ui::Text>& text);

    // The seconds left, none before the first start; the text takes the ending colour once they are few.
    std::optional<int> secondsLeft(const RefreshPeriod& period, const core::Handle<ui::Text>& text);

private:
    void beginAt(core::UtcTime start, const core::Handle<ui::Text>& text);

    std::string& keptStart_;
    int endingBelowSeconds_;
    std::optional<core::UtcTime> start_;
    bool ending_ = false;
};

} // namespace blueprints
