#pragma once

#include <span>
#include <string_view>

namespace animation {

// A behaviour whose own properties clips may animate, such as a UI group's alpha or an image's colour and fill.
// A clip's track names the property; the first behaviour on the track's object that knows the name receives it.
//
//     class Group : public scene::Behaviour, public animation::Animatable {
//         bool readAnimated(std::string_view property, std::span<float> value) const override {
//             if (property != "alpha" || value.size() != 1) return false;
//             value[0] = alpha_;
//             return true;
//         }
//         void writeAnimated(std::string_view property, std::span<const float> value) override { setAlpha(value[0]); }
//     };
//
// Colours are four values, red, green, blue and alpha, each within 0..1.
class Animatable {
public:
    // Whether this behaviour has the property with this many values; if so, it gives its present value. That value
    // is what a fade blends from.
    virtual bool readAnimated(std::string_view property, std::span<float> value) const = 0;

    // Only for a property that `readAnimated` has accepted with this many values.
    virtual void writeAnimated(std::string_view property, std::span<const float> value) = 0;

protected:
    ~Animatable() = default;
};

} // namespace animation
