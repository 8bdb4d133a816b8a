#pragma once

#include "platform/ui/Graphic.h"

#include <vector>

// A drawing made of simple vector parts, such as an icon. Parts are given in a unit square (0..1, y up) that is fitted
// into the middle of the rectangle, and are drawn at the size they are shown, so they stay sharp at any size. Widths
// and radii are fractions of the square's side.
namespace ui {

class VectorShape : public Graphic {
public:
    VectorShape() { setPointerTarget(false); }

    void clear();
    void addPolygon(std::vector<core::Vec2> convexPoints);
    void addStroke(std::vector<core::Vec2> points, float width, bool closed = false);
    void addCircle(core::Vec2 centre, float radius);
    void addRing(core::Vec2 centre, float radius, float width, float startDegrees = 0, float sweepDegrees = 360);
    void addRoundedRect(core::Rect area, float radius);

    void paint(Painter& painter, const core::Rect& rect) override;

private:
    enum class Kind { Polygon, Stroke, ClosedStroke, Ring, RoundedRect };

    struct Part {
        Kind kind;
        std::vector<core::Vec2> points;
        float width = 0;
        float radius = 0;
        float start = 0;
        float sweep = 0;
    };

    std::vector<Part> parts_;
};

} // namespace ui
