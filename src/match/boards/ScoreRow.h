#pragma once

#include "platform/core/Handle.h"

namespace ui {
class Image;
class RectTransform;
class Text;
} // namespace ui

// One row of a scoreboard as the scene made it: its rectangle, which glides to its record's rank, and its texts. The
// money text is absent on the final board.
namespace match {

struct ScoreRow {
    core::Handle<ui::RectTransform> rect;
    core::Handle<ui::Text> name;
    core::Handle<ui::Text> money;
    core::Handle<ui::Text> kills;
    core::Handle<ui::Text> deaths;
    core::Handle<ui::Image> background;
};

} // namespace match

#include "platform/core/Math.h"

#include <vector>

namespace match {

class AI_DataClass;

struct ScoreRows {
    // A refresh of this many seconds places every row at its slot.
    static constexpr float kSettled = 1;

    // Shows the first `shown` rows, hides the rest, and remembers each shown row's place as its rank's home slot.
    static void setUp(std::vector<ScoreRow>& rows, int shown, std::vector<core::Vec2>& homes);

    // Row i shows `records[i]` and glides toward the home slot of that record's rank in `ranked`.
    static void refresh(std::vector<ScoreRow>& rows, const std::vector<core::Vec2>& homes,
                        const std::vector<AI_DataClass*>& records, const std::vector<AI_DataClass*>& ranked,
                        float frameSeconds);
};

} // namespace match
