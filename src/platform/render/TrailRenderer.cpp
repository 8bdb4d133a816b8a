/*
 * Keeps a queue of timed positions, newest in front, and turns it into a strip of quads. The late
 * update adds or refreshes the front point and drops expired ones from the back; the build only
 * reads the queue. Enabling clears it, so no ribbon joins the old place to the new.
 */
#include "platform/render/TrailRenderer.h"

namespace render {

void TrailRenderer::onEnable() {
    Effect::onEnable();
    clear();
}

void TrailRenderer::onLateUpdate() {
    const float now = time().now();
    const core::Vec3 here = object().position();
    if (points_.empty() || glm::distance(points_.front().position, here) >= minimumStep) {
        points_.push_front({here, now});
    } else {
        // A resting object keeps its front point fresh while those behind it age and drop away.
        points_.front().laidAt = now;
    }
    while (points_.size() > 1 && now - points_.back().laidAt > seconds)
        points_.pop_back();
}

void TrailRenderer::build(EffectGeometry& geometry, const EffectView& view) {
    if (points_.size() < 2) return;
    geometry.begin(texture, blend, glm::distance(view.position, object().position()));
    const float newest = points_.front().laidAt;
    const auto sideAt = [&](std::size_t index) {
        const core::Vec3 along =
            points_[std::min(index + 1, points_.size() - 1)].position - points_[index == 0 ? 0 : index - 1].position;
        // Square to both the path and the line of sight, so the ribbon faces the eye; where the
        // two are parallel the length is 0 and the width becomes nothing, which avoids a division
        // by zero.
        const core::Vec3 side = glm::cross(along, points_[index].position - view.position);
        const float length = glm::length(side);
        // With 0.3 seconds, a point laid 0.15 before the newest has age 0.5, so widths 0.05 and 0
        // give 0.025, half to each side.
        const float age = core::clamp01((newest - points_[index].laidAt) / std::max(seconds, 1e-3f));
        return std::pair{length > 0 ? side / length * glm::mix(startWidth, endWidth, age) * 0.5f : core::Vec3{},
                         Pixel::from(startColor + (endColor - startColor) * age)};
    };
    auto [side, color] = sideAt(0);
    for (std::size_t index = 1; index < points_.size(); ++index) {
        const auto [nextSide, nextColor] = sideAt(index);
        const core::Vec3 a = points_[index - 1].position;
        const core::Vec3 b = points_[index].position;
        const float v0 = static_cast<float>(index - 1) / static_cast<float>(points_.size() - 1);
        const float v1 = static_cast<float>(index) / static_cast<float>(points_.size() - 1);
        geometry.quad({a - side, {0, v0}, color}, {a + side, {1, v0}, color}, {b + nextSide, {1, v1}, nextColor},
                      {b - nextSide, {0, v1}, nextColor});
        side = nextSide;
        color = nextColor;
    }
}

} // namespace render
