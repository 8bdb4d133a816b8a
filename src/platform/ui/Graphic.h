#pragma once

#include "platform/animation/Animatable.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <optional>

// Something the UI draws in its object's rectangle. The pointer stops at the topmost graphic under it that is a
// `pointerTarget`, and the press goes to the nearest object at or above it that takes presses. Any change to what a
// graphic shows goes through a setter, which marks the screen for drawing again. Clips animate its "color", four
// values from red to alpha.
namespace ui {

class Painter;
class RectTransform;

class Graphic : public scene::Behaviour, public animation::Animatable {
public:
    core::Color color() const { return color_; }
    void setColor(core::Color color);

    bool isPointerTarget() const { return pointerTarget_; }
    void setPointerTarget(bool target);

    // A colour that a control multiplies in to show its state, such as pressed or disabled.
    core::Color tint() const { return tint_; }
    void setTint(core::Color tint);

    // Draws in the rectangle, in the object's own units.
    virtual void paint(Painter& painter, const core::Rect& rect) = 0;

    // The size it would like for itself, wrapping at `width` if that is above 0; none if it has no wish.
    virtual std::optional<core::Vec2> preferredSize(float /*width*/) { return std::nullopt; }

    bool readAnimated(std::string_view property, std::span<float> value) const override;
    void writeAnimated(std::string_view property, std::span<const float> value) override;

protected:
    void changed();
    core::Color shownColor() const { return color_ * tint_; }

private:
    core::Color color_ = core::kWhite;
    core::Color tint_ = core::kWhite;
    bool pointerTarget_ = true;
};

} // namespace ui
