/*
 * Stores shapes as parts in unit-square coordinates and turns them into painter calls only when
 * painted. Each edit alters the part list and then calls changed(); paint() scales the parts to
 * the rectangle and hands them over in the order they were added, all in one colour.
 */
#include "platform/ui/VectorShape.h"

#include "platform/ui/Painter.h"

namespace ui {

void VectorShape::clear() {
    parts_.clear();
    changed();
}

void VectorShape::addPolygon(std::vector<core::Vec2> convexPoints) {
    parts_.push_back({.kind = Kind::Polygon, .points = std::move(convexPoints)});
    changed();
}

void VectorShape::addStroke(std::vector<core::Vec2> points, float width, bool closed) {
    parts_.push_back({.kind = closed ? Kind::ClosedStroke : Kind::Stroke, .points = std::move(points), .width = width});
    changed();
}

// A ring as wide as its radius has an inner radius of 0, which fills the disc.
void VectorShape::addCircle(core::Vec2 centre, float radius) { addRing(centre, radius, radius); }

void VectorShape::addRing(core::Vec2 centre, float radius, float width, float startDegrees, float sweepDegrees) {
    parts_.push_back({.kind = Kind::Ring,
                      .points = {centre},
                      .width = width,
                      .radius = radius,
                      .start = startDegrees,
                      .sweep = sweepDegrees});
    changed();
}

void VectorShape::addRoundedRect(core::Rect area, float radius) {
    // The two corners are stored as points, so paint() places them as it does the points of other
    // kinds.
    parts_.push_back({.kind = Kind::RoundedRect, .points = {area.min, area.max}, .radius = radius});
    changed();
}

void VectorShape::paint(Painter& painter, const core::Rect& rect) {
    const float side = std::min(rect.size().x, rect.size().y);
    // A 200 by 100 rectangle from (0, 0) gives side 100 and origin (50, 0), so the unit point
    // (0.5, 0.5) lands on (100, 50).
    const core::Vec2 origin = rect.centre() - side / 2;
    const auto place = [&](core::Vec2 unit) { return origin + unit * side; };
    const core::Color color = shownColor();
    for (const Part& part : parts_) {
        std::vector<core::Vec2> points;
        for (const core::Vec2& point : part.points)
            points.push_back(place(point));
        switch (part.kind) {
        case Kind::Polygon: painter.convexPolygon(points, color); break;
        case Kind::Stroke: painter.stroke(points, part.width * side, color, false); break;
        case Kind::ClosedStroke: painter.stroke(points, part.width * side, color, true); break;
        case Kind::Ring:
            // The radius is the outer edge and the width goes inwards: radius 0.4 and width 0.1 at
            // side 100 give radii 40 and 30.
            painter.ring(points[0], part.radius * side, (part.radius - part.width) * side, part.start, part.sweep,
                         color);
            break;
        case Kind::RoundedRect: painter.roundedRect({points[0], points[1]}, part.radius * side, color); break;
        }
    }
}

} // namespace ui
