/*
 * Holds keys in time order and gives the value at a moment. `sample` holds the end values outside
 * the keys, finds the pair around the time by binary search and blends the two as the
 * interpolation asks, with `slopeAt` giving the slopes for Smooth.
 */
#include "platform/animation/Curve.h"

#include <algorithm>

namespace animation {

Curve::Curve(std::vector<Key> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    // The sort is stable, so two keys at one time keep their order and the jump goes from the
    // first to the second.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

float Curve::sample(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // This is the first key later than the time. The two checks above ensure that a key lies on
    // each side, so `next - 1` and `next` are both in range.
    const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const std::size_t next = static_cast<std::size_t>(after - keys_.begin());
    const Key& a = keys_[next - 1];
    const Key& b = keys_[next];
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1;

    switch (interpolation_) {
    case Interpolation::Step: return a.value;
    case Interpolation::Linear: return a.value + (b.value - a.value) * t;
    case Interpolation::Smooth: {
        // Cubic Hermite between the two keys, with slopes in value per second.
        const float t2 = t * t;
        const float t3 = t2 * t;
        const float h00 = 2 * t3 - 3 * t2 + 1;
        const float h10 = t3 - 2 * t2 + t;
        const float h01 = -2 * t3 + 3 * t2;
        const float h11 = t3 - t2;
        // The slopes are per second while t runs from 0 to 1, so each is multiplied by the span.
        return h00 * a.value + h10 * span * slopeAt(next - 1) + h01 * b.value + h11 * span * slopeAt(next);
    }
    }
    return a.value;
}

float Curve::slopeAt(std::size_t index) const {
    // The first and last keys come to rest, so that a clip starts and ends without a jolt.
    if (index == 0 || index + 1 >= keys_.size()) return 0;
    const Key& before = keys_[index - 1];
    const Key& after = keys_[index + 1];
    const float span = after.time - before.time;
    // Keys (0, 0), (1, 5) and (2, 4) give the middle one a slope of 4 / 2 = 2; its own value plays
    // no part.
    return span > 0 ? (after.value - before.value) / span : 0;
}

} // namespace animation
