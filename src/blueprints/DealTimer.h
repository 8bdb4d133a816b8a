#pragma once

#include "blueprints/RefreshPeriod.h"
#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

// The timer of a timed deal, which the reel's deck and the black market's offers share: when the deal began, kept in
// the player's state as a time stamp; the text that shows what is left, whose colour changes once the end is near;
// and a new deal when the period runs out. Each owner says how long its period is, how the figure reads and how it
// deals.
namespace blueprints {

class DealTimer : public scene::Behaviour {
public:
    int minutesToRefresh;
    core::Handle<ui::Text> TextComponent;

    // Decides from the kept start whether the deal runs on, and deals anew where it does not.
    void CallStart();
    // A new deal begins now.
    void refreshTime();

    virtual RefreshPeriod period() const = 0;

protected:
    // `keptStart` is the player's stored stamp, which outlives the timer.
    DealTimer(std::string& keptStart, int minutesToRefresh, int endingBelowSeconds)
        : minutesToRefresh(minutesToRefresh), keptStart_(keptStart), endingBelowSeconds_(endingBelowSeconds) {}

    // A new deal where `anew`, else the deal that was kept.
    virtual void deal(bool anew) = 0;
    virtual std::string leftText(int secondsLeft) const = 0;

    void onUpdate() override;

private:
    void beginAt(core::UtcTime start);

    std::string& keptStart_;
    int endingBelowSeconds_;
    std::optional<core::UtcTime> start_;
    bool ending_ = false;
};

} // namespace blueprints
