#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

// A picture or a flat shape. Without a sprite it is a rectangle of its colour, with rounded corners when it has a
// corner radius, or a ring when it has a ring width. Fills show a share of it: from the left or the bottom (linear), or
// turning clockwise from the top (radial), as progress bars and level rings do. Clips animate its "color" and its
// "fillAmount".
namespace ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    const render::Sprite& sprite() const { return sprite_; }
    void setSprite(render::Sprite sprite);

    Type type() const { return type_; }
    void setType(Type type);

    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method);

    // Within 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius);

    // Above 0 makes a shape without a sprite a ring of that width inside the rectangle: a circle in a square, and
    // in a longer rectangle the outline of its rounded corners.
    float ringWidth() const { return ringWidth_; }
    void setRingWidth(float width);

    bool preservesAspect() const { return preserveAspect_; }
    void setPreservesAspect(bool preserve);

    void paint(Painter& painter, const core::Rect& rect) override;
    std::optional<core::Vec2> preferredSize(float width) override;

    bool readAnimated(std::string_view property, std::span<float> value) const override;
    void writeAnimated(std::string_view property, std::span<const float> value) override;

private:
    void paintSprite(Painter& painter, core::Rect rect);
    void paintSliced(Painter& painter, const core::Rect& rect);
    void paintShape(Painter& painter, const core::Rect& rect);
    void paintRadial(Painter& painter, const core::Rect& rect, const core::Rect& uv);

    render::Sprite sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    float cornerRadius_ = 0;
    float ringWidth_ = 0;
    bool preserveAspect_ = false;
};

} // namespace ui
