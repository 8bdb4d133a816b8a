#pragma once

#include "platform/core/EnumNames.h"

#include <array>
#include <string_view>
#include <vector>

namespace animation {

// How a curve goes from one key to the next: straight, held until the next key, or eased through the keys with the
// slopes of their neighbours, so that a run of keys reads as one smooth motion.
enum class Interpolation { Linear, Step, Smooth };
constexpr auto enumNames(Interpolation) { return std::to_array<std::string_view>({"Linear", "Step", "Smooth"}); }

// One animated number over time, in seconds from the clip's start. Before the first key and after the last it holds
// their values.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    // The keys are sorted by time here; two keys at one time make a jump.
    Curve(std::vector<Key> keys, Interpolation interpolation);

    float sample(float time) const;

    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    bool isEmpty() const { return keys_.empty(); }

private:
    float slopeAt(std::size_t index) const;

    std::vector<Key> keys_;
    Interpolation interpolation_;
};

} // namespace animation
