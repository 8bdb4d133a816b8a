/*
 * Counts down in onUpdate and rewrites the label through show(), which skips the work while the
 * rounded second is unchanged. Both setters reset shownSeconds_ to -1, a value no countdown
 * reaches, to force a rewrite. Nothing counts until setRemaining gets a positive time.
 */
#include "scenes/kit/CountdownLabel.h"

#include "platform/core/NumberText.h"

#include <cmath>

namespace scenes::kit {

void CountdownLabel::setLabel(ui::Text& label, std::string prefix, std::string finishedText) {
    label_ = &label;
    prefix_ = std::move(prefix);
    finishedText_ = std::move(finishedText);
    shownSeconds_ = -1;
    show();
}

void CountdownLabel::setRemaining(float seconds) {
    remaining_ = std::max(0.0f, seconds);
    finished_ = remaining_ <= 0;
    shownSeconds_ = -1;
    show();
}

// Expects seconds of zero or more: 245 gives 04:05 and 3600 gives 01:00:00.
std::string CountdownLabel::clockText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const std::string rest = core::twoDigits(minutes) + ":" + core::twoDigits(seconds % 60);
    return hours > 0 ? core::twoDigits(hours) + ":" + rest : rest;
}

void CountdownLabel::onUpdate() {
    if (finished_) return;
    remaining_ = std::max(0.0f, remaining_ - time().realDelta());
    show();
    if (remaining_ <= 0) finished_ = true;
}

void CountdownLabel::show() {
    ui::Text* label = label_;
    if (!label) return;
    // The label rounds up, so that it reads 00:01 until the last second is over and 00:00 only at the end.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    // The finished text stands without the prefix; if it is empty, the prefix and 00:00 stay.
    label->setText(seconds > 0 || finishedText_.empty() ? prefix_ + clockText(seconds) : finishedText_);
}

} // namespace scenes::kit
