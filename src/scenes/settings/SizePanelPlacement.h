#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/RectTransform.h"

#include <vector>

// Keeps the layout editor's size and alpha panel clear of the button it sizes, and of a button being dragged. Of the
// places the editor has room for, the panel takes the first where the button, even grown to the largest size, stays
// in view beside it; it moves only when a button is chosen or dragged, never while the player slides the size, so
// the slider stays under the finger.
namespace scenes::settings {

class SizePanelPlacement : public scene::Behaviour {
public:
    core::Handle<ui::RectTransform> panel; // Anchored by its top middle to the top middle of its parent.
    std::vector<core::Vec2> places;        // The panel's anchored positions, the preferred first.
    float largestScale = 1;                // The scale the sliders can give a button at most.

    void serve(ui::RectTransform& button);

protected:
    void onLateUpdate() override;

private:
    // On the screen: the button grown to the largest scale about its pivot, and the panel at a place.
    core::Rect grownButton() const;
    core::Rect panelAt(core::Vec2 place) const;
    std::vector<core::Rect> avoided() const;
    float coveredAt(core::Vec2 place, const std::vector<core::Rect>& rects) const;
    void placeClear();

    core::Handle<ui::RectTransform> button_;
};

} // namespace scenes::settings
