#include "scenes/settings/SizePanelPlacement.h"

#include "platform/scene/Object.h"
#include "settings/DragHandeler.h"

namespace scenes::settings {
namespace {

float overlapArea(const core::Rect& a, const core::Rect& b) {
    const core::Rect both = a.intersection(b);
    return both.isEmpty() ? 0 : both.size().x * both.size().y;
}

} // namespace

void SizePanelPlacement::serve(ui::RectTransform& button) {
    button_ = button;
    placeClear();
}

core::Rect SizePanelPlacement::grownButton() const {
    const ui::RectTransform& button = *button_;
    const core::Rect bounds = button.screenBounds();
    const core::Vec2 pivot{button.object().position()};
    const float scale = button.object().localScale().x;
    const float growth = scale > 0 ? std::max(largestScale / scale, 1.0f) : 1;
    return {pivot + (bounds.min - pivot) * growth, pivot + (bounds.max - pivot) * growth};
}

core::Rect SizePanelPlacement::panelAt(core::Vec2 place) const {
    const auto* parent = panel->object().parent() ? panel->object().parent()->get<ui::RectTransform>() : nullptr;
    if (!parent || parent->size().x <= 0) return {};
    const core::Rect area = parent->screenBounds();
    const float pixelsPerUnit = area.size().x / parent->size().x;
    const core::Vec2 topMiddle{area.centre().x + place.x * pixelsPerUnit, area.max.y + place.y * pixelsPerUnit};
    // Its anchors meet in one point, so its size is its size delta, known before its first layout.
    const core::Vec2 size = panel->sizeDelta() * pixelsPerUnit;
    return {{topMiddle.x - size.x / 2, topMiddle.y - size.y}, {topMiddle.x + size.x / 2, topMiddle.y}};
}

std::vector<core::Rect> SizePanelPlacement::avoided() const {
    std::vector<core::Rect> rects;
    if (button_) rects.push_back(grownButton());
    // A button being dragged is kept clear as well, so that it can be tapped where it is dropped.
    if (const scene::Object* dragged = ::settings::DragHandeler::itemBeingDragged.get())
        if (const auto* rect = dragged->get<ui::RectTransform>(); rect && rect != button_.get())
            rects.push_back(rect->screenBounds());
    return rects;
}

float SizePanelPlacement::coveredAt(core::Vec2 place, const std::vector<core::Rect>& rects) const {
    const core::Rect at = panelAt(place);
    float covered = 0;
    for (const core::Rect& rect : rects)
        covered += overlapArea(at, rect);
    return covered;
}

void SizePanelPlacement::placeClear() {
    if (!panel || places.empty()) return;
    const std::vector<core::Rect> rects = avoided();
    core::Vec2 best = places.front();
    float least = -1;
    for (const core::Vec2& place : places) {
        const float covered = coveredAt(place, rects);
        if (least < 0 || covered < least) {
            least = covered;
            best = place;
        }
        if (covered == 0) break;
    }
    if (panel->anchoredPosition() != best) panel->setAnchoredPosition(best);
}

void SizePanelPlacement::onLateUpdate() {
    // A button dragged under the panel sends it elsewhere; the sized button's growth alone never does, being
    // allowed for.
    if (panel && panel->object().isActive() && coveredAt(panel->anchoredPosition(), avoided()) > 0) placeClear();
}

} // namespace scenes::settings
