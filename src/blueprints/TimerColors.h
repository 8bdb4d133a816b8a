#pragma once

#include "platform/core/Color.h"

// The two colours of the blueprint countdowns: running, and close to the end (or done). They match the screens'
// text and good colours.
namespace blueprints {

inline constexpr core::Color kTimerRunning = core::Color::fromHex(0xF2F5F8);
inline constexpr core::Color kTimerEnding = core::Color::fromHex(0x43D40A);

} // namespace blueprints
