/*
 * Animates the bar and counter from one count to another. `run` sets the start and shows it,
 * `onUpdate` uses up the delay and then moves both on, and `finish` shows the end values, whether
 * the time has run out or a caller asks for it.
 */
#include "blueprints/CountUpBar.h"

#include "platform/scene/Object.h"
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace blueprints {

namespace {

float shareOf(int count, int total) {
    if (total <= 0) return 0;
    return std::clamp(static_cast<float>(count) / static_cast<float>(total), 0.0f, 1.0f);
}

} // namespace

void CountUpBar::run(int before, int added, int total, float delay) {
    before_ = before;
    added_ = std::max(added, 0);
    total_ = total;
    elapsed_ = 0;
    delay_ = delay;
    finished_ = false;
    show(shareOf(before_, total_), before_);
}

void CountUpBar::finish() {
    if (finished_) return;
    finished_ = true;
    show(shareOf(before_ + added_, total_), before_ + added_);
    if (!finishedText.empty() && total_ > 0 && before_ + added_ >= total_ && counter) counter->setText(finishedText);
}

void CountUpBar::onUpdate() {
    if (finished_) return;
    if (delay_ > 0) {
        // Time left over from the delay's last frame isn't carried into the animation.
        delay_ -= time().delta();
        return;
    }
    elapsed_ += time().delta();
    const float progress = std::min(elapsed_ / kSeconds, 1.0f);
    if (progress >= 1) {
        finish();
        return;
    }
    const float from = shareOf(before_, total_), to = shareOf(before_ + added_, total_);
    // From 2 with 3 added of 5, halfway the bar stands at 0.7 and the counter at 3, since 1.5 is
    // rounded down.
    show(from + (to - from) * progress, before_ + static_cast<int>(std::floor(static_cast<float>(added_) * progress)));
}

void CountUpBar::show(float share, int count) {
    if (fill) fill->setFillAmount(share);
    if (counter) counter->setText(fmt::format("{}/{}", count, total_));
}

} // namespace blueprints
