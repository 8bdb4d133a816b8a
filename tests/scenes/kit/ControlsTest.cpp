// The kit's settings controls under a finger: a slider row's value label follows the value the finger sets.
#include "scenes/kit/Controls.h"
#include "support/UiTest.h"

namespace scenes::kit {
namespace {

// Drives one slider row by touch, with a fresh row for each way of writing its value.
class SliderRow : public support::UiTest {};

TEST_F(SliderRow, ItsValueFollowsTheFingerAsAWholeNumberOrWithTwoDecimals) {
    struct Case {
        bool wholeNumbers;
        float max;
        std::string_view atTheEnd, halfway;
    };
    for (const Case& c : {Case{true, 10, "10", "5"}, Case{false, 1, "1.00", "0.50"}}) {
        scene::Object& holder = box("Holder", {{100, 100}, {100 + kControlRowWidth, 200}});
        SliderParts row = sliderRow(holder, "Row", "Volume", 0, c.max, 0, c.wholeNumbers);
        runFrames(1);
        EXPECT_EQ(row.value.text(), c.wholeNumbers ? "0" : "0.00");
        const core::Rect track = row.object.findChild("TrackArea/Track")->get<ui::RectTransform>()->screenBounds();
        const float y = track.centre().y;
        down(1, {track.centre().x, y});
        // The finger goes 40 past the track's right end, and the value must stop at the maximum:
        // "10", or "1.00".
        move(1, {track.max.x + 40, y});
        EXPECT_EQ(row.value.text(), c.atTheEnd);
        // The same touch goes back to the middle without lifting: half of 10 reads "5", half of 1
        // reads "0.50".
        move(1, {track.centre().x, y});
        up(1);
        EXPECT_EQ(row.value.text(), c.halfway);
        // The next case puts its own holder at the same place, so this one has to go first.
        holder.destroy();
        runFrames(1);
    }
}

} // namespace
} // namespace scenes::kit
