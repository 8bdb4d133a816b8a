#include "scenes/kit/ScrollIndicator.h"

#include "platform/scene/Object.h"

#include <algorithm>

namespace scenes::kit {
namespace {

// Short enough lists are not marked for a few units of rounding; a long one's thumb stays big enough to see.
constexpr float kSlack = 1;
constexpr float kShortestThumb = 24;

} // namespace

void ScrollIndicator::setParts(ui::ScrollRect& scroll, scene::Object& track, ui::RectTransform& thumb) {
    scroll_ = scroll;
    track_ = track;
    thumb_ = thumb;
}

void ScrollIndicator::onLateUpdate() {
    ui::ScrollRect* scroll = scroll_;
    if (!scroll || !track_ || !thumb_ || !scroll->viewport() || !scroll->content()) return;
    const float view = scroll->viewport()->size().y;
    const float content = scroll->content()->size().y;
    const bool overflows = content > view + kSlack && view > 0;
    if (track_->isActiveSelf() != overflows) track_->setActive(overflows);
    if (!overflows) return;
    const float length = std::clamp(view * view / content, std::min(kShortestThumb, view), view);
    const float fromTop = (1 - std::clamp(scroll->verticalNormalizedPosition(), 0.0f, 1.0f)) * (view - length);
    thumb_->setOffsets({0, -fromTop - length}, {0, -fromTop});
}

} // namespace scenes::kit
