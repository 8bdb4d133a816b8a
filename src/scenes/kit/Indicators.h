#pragma once

#include "scenes/kit/CountdownLabel.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Parts.h"

// What shows a state without being pressed: progress bars, counters with an icon, small badges and countdowns.
namespace scenes::kit {

struct ProgressParts {
    scene::Object& object;
    ui::Image& fill; // Horizontal fill: the share done.
    ui::Text& label;
};

ProgressParts progressBar(scene::Object& parent, std::string_view name, float share, std::string_view text,
                          float width = 320);

// The same on one line, for a card with little room: the track, and the count after it.
ProgressParts compactProgressBar(scene::Object& parent, std::string_view name, float width);
inline constexpr float kCompactProgressHeight = Theme::space(2);

struct CounterLabelParts {
    scene::Object& object;
    ui::Text& amount;
};

// An icon and a number beside it, such as the keys a player holds of a tier.
CounterLabelParts counterLabel(scene::Object& parent, std::string_view name, Icon icon, core::Color iconColor,
                               std::string_view amount);

struct BadgeParts {
    scene::Object& object;
    ui::Text& text;
};

// A small marker over the corner of a button, such as the number of missions ready to collect.
BadgeParts badge(scene::Object& parent, std::string_view text, core::Color color = Theme::bad);

struct CountdownParts {
    scene::Object& object;
    ui::Text& label;
    CountdownLabel& countdown;
};

CountdownParts countdownLabel(scene::Object& parent, std::string_view name, float seconds, std::string prefix,
                              std::string finishedText);

} // namespace scenes::kit
