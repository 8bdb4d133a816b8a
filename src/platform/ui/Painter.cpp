/*
 * Turns rectangles, polygons, rings and lines into triangles in screen space and appends them to
 * the overlay. Shapes come in local units, pass through the transform last set, and end in
 * triangle(), which cuts them to the clip rectangle and adds their indices to the current batch.
 * Soft edges are built from geometry: a solid core with a band around it that fades to no alpha,
 * sized in pixels after the transform so that scaling does not widen it. Batches follow the order
 * of the calls, so what is painted later comes later in the overlay. A camera view takes a batch
 * of its own and goes around triangle().
 */
#include "platform/ui/Painter.h"

#include <cmath>

namespace ui {
namespace {

// Width of the soft edge, in pixels: one pixel reads as smooth without looking blurred.
constexpr float kFringe = 1;
// Screen points closer than this are one point.
constexpr float kSamePoint = 1e-3f;

// How far, in pixels, a curve's outline may run inside the true curve: about the most that the old fixed density
// left on small rounded corners, and well within the soft edge. Each point costs a software device as much as a few
// hundred pixels, so a small corner takes a few and only a large circle many. Bounds on the count for a full circle.
constexpr float kCurveTolerance = 0.35f;
constexpr float kFewestSegments = 8;
// The floor of 8 holds for radii below about 4.6 pixels. The cap of 160 takes over at about 1800
// pixels, beyond which the outline strays further than the tolerance.
constexpr float kMostSegments = 160;

// A sharp corner's soft edge may reach this many fringe widths out before it is cut short.
constexpr float kMiterLimit = 4;

// The edge direction (1, 0) gives (0, -1). This points out of a polygon whose signed area is
// positive, and fillScreenPolygon flips it for the other winding.
core::Vec2 perpendicular(core::Vec2 v) { return {v.y, -v.x}; }

core::Vec2 unit(core::Vec2 v) {
    const float length = glm::length(v);
    // Two points in the same place have no direction, and the zero vector stands for that instead
    // of a division by zero.
    return length > 1e-6f ? v / length : core::Vec2{};
}

// The shoelace sum, of which callers need the sign: positive when the points run counter-clockwise
// with y up. The modulo joins the last point to the first.
float signedArea(std::span<const core::Vec2> points) {
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const core::Vec2 a = points[i];
        const core::Vec2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// The offset direction at a joint of two edges, long enough that both edges move by one unit.
core::Vec2 miter(core::Vec2 normalBefore, core::Vec2 normalAfter) {
    const core::Vec2 sum = unit(normalBefore + normalAfter);
    if (sum == core::Vec2{}) return normalAfter;
    // The cosine is that of half the turn between the edges. A right angle gives 0.707 and so a
    // length of 1.41, which moves both edges by exactly one unit. The floor of 0.25 keeps a
    // needle-sharp corner from reaching further than 4 units.
    const float cosine = std::max(glm::dot(sum, normalAfter), 1 / kMiterLimit);
    return sum / cosine;
}

struct Vertex {
    core::Vec2 position;
    core::Vec2 uv;
    core::Color color;
};

Vertex mix(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t};
}

// Cuts a convex polygon to the side of an edge where `inside` holds.
template <class Inside, class Crossing>
std::vector<Vertex> cut(const std::vector<Vertex>& polygon, Inside inside, Crossing crossing) {
    // Walks the edges once, keeping the points inside and adding a point wherever an edge changes
    // sides. The crossing is asked for only when its two ends lie on different sides, so the
    // callers' divisions by q - p do not meet a zero. On a convex polygon one cut adds at most one
    // point, and the order of the points is kept.
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const bool aIn = inside(a.position);
        const bool bIn = inside(b.position);
        if (aIn) kept.push_back(a);
        if (aIn != bIn) kept.push_back(mix(a, b, crossing(a.position, b.position)));
    }
    return kept;
}

} // namespace

// Plain shapes pass no texture, which selects the atlas, and give white as the uv of all their
// points. They can therefore share a batch with sprites from the same atlas.
Painter::Painter(render::Overlay& overlay, render::TexturePtr atlas, core::Vec2 white)
    : overlay_(overlay), atlas_(std::move(atlas)), white_(white) {}

void Painter::setTransform(const core::Mat4& toScreen) {
    toScreen_ = toScreen;
    // The lengths of the transformed x and y axes, of which the larger counts, so that a curve
    // stretched along one axis still gets enough segments. Line widths are scaled by the same
    // number.
    pixelScale_ = std::max(glm::length(core::Vec2{toScreen[0]}), glm::length(core::Vec2{toScreen[1]}));
}

core::Vec2 Painter::toScreen(core::Vec2 local) const { return core::Vec2{toScreen_ * core::Vec4{local, 0, 1}}; }

render::Pixel Painter::pixel(core::Color color, float coverage) const {
    return render::Pixel::from(color.withAlpha(color.a * alpha_ * coverage));
}

int Painter::segmentsFor(float radiusInPixels, float sweepDegrees) const {
    const float radius = std::max(radiusInPixels, kCurveTolerance * 2);
    // A segment that spans the angle 2a strays radius * (1 - cos a) from its arc, and solving that
    // for the tolerance gives the count. A radius of 100 pixels needs about 37.5 segments for a
    // full circle, so a quarter takes 9.4, rounded up to 10. Raising the radius to at least twice
    // the tolerance keeps the argument of acos at 0.5 or more.
    const float full = std::clamp(core::kPi / std::acos(1 - kCurveTolerance / radius), kFewestSegments, kMostSegments);
    return std::max(1, static_cast<int>(std::ceil(full * std::abs(sweepDegrees) / 360)));
}

// All four corners are needed because a rotation can bring any of them to the outside. The box of
// a rotated area is larger than the area, so isVisible() may say yes to something that lies just
// beyond the clip.
core::Rect Painter::screenBoundsOf(const core::Rect& area) const {
    const core::Vec2 corners[] = {toScreen(area.min), toScreen({area.min.x, area.max.y}), toScreen(area.max),
                                  toScreen({area.max.x, area.min.y})};
    core::Rect bounds{corners[0], corners[0]};
    for (const core::Vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

bool Painter::isVisible(const core::Rect& area) const { return !screenBoundsOf(area).intersection(clip_).isEmpty(); }

void Painter::useTexture(const render::TexturePtr& texture) {
    const render::TexturePtr& wanted = texture ? texture : atlas_;
    // A batch carries on while the texture stays the same. A camera batch holds no triangles, so
    // drawing after one starts a new batch.
    if (overlay_.batches.empty() || overlay_.batches.back().camera || overlay_.batches.back().texture != wanted)
        overlay_.batches.push_back({.texture = wanted});
}

void Painter::triangle(const ScreenPoint& a, const ScreenPoint& b, const ScreenPoint& c,
                       const render::TexturePtr& texture) {
    const core::Vec2 low = glm::min(a.position, glm::min(b.position, c.position));
    const core::Vec2 high = glm::max(a.position, glm::max(b.position, c.position));
    // This tests the bounding box, so a slanted triangle may pass it and still be cut away
    // entirely further down.
    if (high.x <= clip_.min.x || high.y <= clip_.min.y || low.x >= clip_.max.x || low.y >= clip_.max.y) return;

    // This has to come before any indices are added: both paths below count theirs on the last
    // batch, which must be the one with this texture.
    useTexture(texture);
    auto& vertices = overlay_.vertices;
    auto& indices = overlay_.indices;
    const bool inside = low.x >= clip_.min.x && low.y >= clip_.min.y && high.x <= clip_.max.x && high.y <= clip_.max.y;
    if (inside) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const ScreenPoint* point : {&a, &b, &c})
            vertices.push_back({point->position, point->uv, point->color});
        indices.insert(indices.end(), {first, first + 1, first + 2});
        overlay_.batches.back().indexCount += 3;
        return;
    }

    std::vector<Vertex> polygon;
    // Colours are unpacked here so that mix() can blend them at the new corners, and are packed
    // again once the cutting is done. The path above keeps them as they are.
    for (const ScreenPoint* point : {&a, &b, &c})
        polygon.push_back({point->position, point->uv, point->color.color()});
    const core::Rect& clip = clip_;
    polygon = cut(
        polygon, [&](core::Vec2 p) { return p.x >= clip.min.x; },
        [&](core::Vec2 p, core::Vec2 q) { return (clip.min.x - p.x) / (q.x - p.x); });
    polygon = cut(
        polygon, [&](core::Vec2 p) { return p.x <= clip.max.x; },
        [&](core::Vec2 p, core::Vec2 q) { return (clip.max.x - p.x) / (q.x - p.x); });
    polygon = cut(
        polygon, [&](core::Vec2 p) { return p.y >= clip.min.y; },
        [&](core::Vec2 p, core::Vec2 q) { return (clip.min.y - p.y) / (q.y - p.y); });
    polygon = cut(
        polygon, [&](core::Vec2 p) { return p.y <= clip.max.y; },
        [&](core::Vec2 p, core::Vec2 q) { return (clip.max.y - p.y) / (q.y - p.y); });
    if (polygon.size() < 3) return;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vertex& vertex : polygon)
        vertices.push_back({vertex.position, vertex.uv, render::Pixel::from(vertex.color)});
    // The polygon stays convex, so a fan from its first point fills it. Five points make three
    // triangles and nine indices.
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
        indices.insert(indices.end(), {first, first + i, first + i + 1});
    overlay_.batches.back().indexCount += static_cast<std::uint32_t>((polygon.size() - 2) * 3);
}

void Painter::quad(const core::Rect& area, const core::Rect& uv, core::Color color, const render::TexturePtr& texture) {
    if (area.isEmpty() || color.a * alpha_ <= 0) return;
    const render::Pixel shade = pixel(color);
    // The local y axis points up while v grows downwards, so the bottom corners take uv.max.y and
    // the top ones uv.min.y.
    const ScreenPoint bottomLeft{toScreen(area.min), {uv.min.x, uv.max.y}, shade};
    const ScreenPoint topLeft{toScreen({area.min.x, area.max.y}), uv.min, shade};
    const ScreenPoint topRight{toScreen(area.max), {uv.max.x, uv.min.y}, shade};
    const ScreenPoint bottomRight{toScreen({area.max.x, area.min.y}), uv.max, shade};
    triangle(bottomLeft, topLeft, topRight, texture);
    triangle(bottomLeft, topRight, bottomRight, texture);
}

void Painter::triangles(std::span<const Point> points, std::span<const std::uint32_t> indices,
                        const render::TexturePtr& texture) {
    std::vector<ScreenPoint> screen;
    screen.reserve(points.size());
    for (const Point& point : points)
        screen.push_back({toScreen(point.position), point.uv, pixel(point.color)});
    // Indices are read in threes, and one or two left over at the end are ignored. Each must be
    // below points.size().
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        triangle(screen[indices[i]], screen[indices[i + 1]], screen[indices[i + 2]], texture);
}

std::vector<core::Vec2> Painter::roundedRectPoints(const core::Rect& area, float radius) const {
    const core::Vec2 size = area.size();
    // A radius beyond half the shorter side is cut to it: 100 by 40 with radius 30 uses 20, and
    // the arcs at either end then meet in a shared point. The area must not be inverted, since
    // std::clamp needs an upper bound of at least 0.
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
    if (radius <= 0) return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};

    const int segments = segmentsFor(radius * pixelScale_, 90);
    const core::Vec2 centres[] = {area.min + radius,
                                  {area.max.x - radius, area.min.y + radius},
                                  area.max - radius,
                                  {area.min.x + radius, area.max.y - radius}};
    std::vector<core::Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        // The arcs start at the bottom left, at 180 degrees, and each corner starts 90 degrees on,
        // so the outline runs counter-clockwise in the order of centres. Both ends of an arc are
        // included, and the straight sides are simply the gaps between arcs.
        const float start = core::kPi * (1 + corner * 0.5f);
        for (int step = 0; step <= segments; ++step) {
            const float angle = start + core::kPi / 2 * static_cast<float>(step) / static_cast<float>(segments);
            points.push_back(centres[corner] + radius * core::Vec2{std::cos(angle), std::sin(angle)});
        }
    }
    return points;
}

void Painter::roundedRect(const core::Rect& area, float radius, core::Color color) {
    if (area.isEmpty() || color.a * alpha_ <= 0) return;
    // Measured on screen, not in local units: radius 4 at a scale of 0.1 is 0.4 pixels, too little
    // to show as a curve.
    if (radius * pixelScale_ < 0.5f) return rect(area, color);
    const std::vector<core::Vec2> points = roundedRectPoints(area, radius);
    std::vector<core::Vec2> screen;
    screen.reserve(points.size());
    for (const core::Vec2& point : points)
        screen.push_back(toScreen(point));
    fillScreenPolygon(screen, color);
}

void Painter::convexPolygon(std::span<const core::Vec2> points, core::Color color) {
    if (points.size() < 3 || color.a * alpha_ <= 0) return;
    std::vector<core::Vec2> screen;
    for (const core::Vec2& point : points)
        screen.push_back(toScreen(point));
    fillScreenPolygon(screen, color);
}

void Painter::fillScreenPolygon(std::span<const core::Vec2> corners, core::Color color) {
    // A point that repeats its neighbour (as where a circle's quarter arcs meet) has no edge of its own; its zero
    // normal would throw the fringe's mitre inward and fold a sliver over the fill, seen as a faint seam.
    std::vector<core::Vec2> points;
    points.reserve(corners.size());
    for (const core::Vec2& corner : corners)
        if (points.empty() || glm::distance(points.back(), corner) > kSamePoint) points.push_back(corner);
    // The loop above compares a point only with the one kept before it, so the end of the outline
    // still has to be checked against its start.
    while (points.size() > 1 && glm::distance(points.back(), points.front()) <= kSamePoint)
        points.pop_back();
    const std::size_t count = points.size();
    if (count < 3) return;
    // Outward normals, whichever way round the points go.
    const float winding = signedArea(points) >= 0 ? 1.0f : -1.0f;
    std::vector<core::Vec2> normals(count);
    for (std::size_t i = 0; i < count; ++i)
        normals[i] = unit(perpendicular(points[(i + 1) % count] - points[i])) * winding;

    const render::Pixel solid = pixel(color);
    const render::Pixel clear = pixel(color, 0);
    std::vector<ScreenPoint> inner(count);
    std::vector<ScreenPoint> outer(count);
    for (std::size_t i = 0; i < count; ++i) {
        // normals[i] belongs to the edge leaving point i, and the one before it to the edge
        // arriving there. Adding count first keeps the unsigned index from wrapping at point 0.
        // Half the fringe goes to either side, so the fade is centred on the true outline.
        const core::Vec2 offset = miter(normals[(i + count - 1) % count], normals[i]) * (kFringe / 2);
        inner[i] = {points[i] - offset, white_, solid};
        outer[i] = {points[i] + offset, white_, clear};
    }
    // The fan from inner[0] relies on the polygon being convex. The loop after it closes the soft
    // band with two triangles for every edge, so a square takes 2 + 8 triangles.
    for (std::size_t i = 1; i + 1 < count; ++i)
        triangle(inner[0], inner[i], inner[i + 1], {});
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        triangle(inner[i], outer[i], outer[next], {});
        triangle(inner[i], outer[next], inner[next], {});
    }
}

void Painter::ring(core::Vec2 centre, float outer, float inner, float startDegrees, float sweepDegrees,
                   core::Color color) {
    if (outer <= 0 || sweepDegrees == 0 || color.a * alpha_ <= 0) return;
    // More than a full turn would paint over itself and darken a translucent colour. The sign is
    // kept, as it gives the direction.
    sweepDegrees = std::clamp(sweepDegrees, -360.0f, 360.0f);
    inner = std::clamp(inner, 0.0f, outer);
    const int segments = segmentsFor(outer * pixelScale_, sweepDegrees);
    const core::Vec2 middle = toScreen(centre);
    const render::Pixel solid = pixel(color);
    const render::Pixel clear = pixel(color, 0);

    struct Spoke {
        ScreenPoint outerClear, outerSolid, innerSolid, innerClear;
    };
    std::vector<Spoke> spokes;
    for (int step = 0; step <= segments; ++step) {
        const float degrees = startDegrees + sweepDegrees * static_cast<float>(step) / static_cast<float>(segments);
        const float radians = degrees * core::kPi / 180;
        // Sine for x and cosine for y put 0 degrees at the top and turn clockwise: start 0 with
        // sweep 90 covers the quarter from top to right.
        const core::Vec2 direction{std::sin(radians), std::cos(radians)};
        const core::Vec2 far = toScreen(centre + direction * outer);
        const core::Vec2 near = toScreen(centre + direction * inner);
        const core::Vec2 out = unit(far - middle) * (kFringe / 2);
        // Without a hole the spokes meet in the centre and the inner soft band is left out. With
        // one, the solid part starts half a fringe outside the inner radius and fades to half a
        // fringe inside it. The two straight ends of a partial sweep get no soft band.
        const bool solidCore = inner <= 0;
        spokes.push_back({{far + out, white_, clear},
                          {far - out, white_, solid},
                          {solidCore ? middle : near + out, white_, solid},
                          {solidCore ? middle : near - out, white_, clear}});
    }
    for (std::size_t i = 0; i + 1 < spokes.size(); ++i) {
        const Spoke& a = spokes[i];
        const Spoke& b = spokes[i + 1];
        const auto band = [&](const ScreenPoint& a1, const ScreenPoint& a2, const ScreenPoint& b1,
                              const ScreenPoint& b2) {
            triangle(a1, a2, b2, {});
            triangle(a1, b2, b1, {});
        };
        band(a.outerClear, a.outerSolid, b.outerClear, b.outerSolid);
        band(a.outerSolid, a.innerSolid, b.outerSolid, b.innerSolid);
        if (inner > 0) band(a.innerSolid, a.innerClear, b.innerSolid, b.innerClear);
    }
}

void Painter::stroke(std::span<const core::Vec2> points, float width, core::Color color, bool closed) {
    if (points.size() < 2 || width <= 0 || color.a * alpha_ <= 0) return;
    std::vector<core::Vec2> screen;
    for (const core::Vec2& point : points)
        screen.push_back(toScreen(point));
    strokeScreen(screen, width * pixelScale_, color, closed);
}

void Painter::strokeScreen(std::span<const core::Vec2> points, float width, core::Color color, bool closed) {
    const std::size_t count = points.size();
    // An open line has one edge fewer than points, which needs at least one point here; stroke()
    // turns away fewer than two.
    const std::size_t edges = closed ? count : count - 1;
    std::vector<core::Vec2> normals(edges);
    for (std::size_t i = 0; i < edges; ++i)
        normals[i] = unit(perpendicular(points[(i + 1) % count] - points[i]));

    // A line thinner than the fringe fades instead of thinning further.
    const float coverage = std::min(1.0f, width / kFringe);
    // A width of 5 is solid to 2 pixels from the centre and clear at 3. A width of 0.4 is drawn as
    // one pixel at 0.4 of the alpha, solid only on the centre line and clear 1 pixel out.
    const float half = std::max(width, kFringe) / 2;
    const render::Pixel solid = pixel(color, coverage);
    const render::Pixel clear = pixel(color, 0);

    struct Across {
        ScreenPoint leftClear, leftSolid, rightSolid, rightClear;
    };
    std::vector<Across> across;
    for (std::size_t i = 0; i < count; ++i) {
        core::Vec2 direction;
        // The ends of an open line have a single edge, so they are cut square to it. Every other
        // point joins two edges, and on a closed line the first point joins the last edge to the
        // first.
        if (!closed && i == 0)
            direction = normals.front();
        else if (!closed && i == count - 1)
            direction = normals.back();
        else
            direction = miter(normals[(i + edges - 1) % edges], normals[i % edges]);
        const core::Vec2 p = points[i];
        const float solidHalf = half - kFringe / 2;
        const float clearHalf = half + kFringe / 2;
        across.push_back({{p + direction * clearHalf, white_, clear},
                          {p + direction * solidHalf, white_, solid},
                          {p - direction * solidHalf, white_, solid},
                          {p - direction * clearHalf, white_, clear}});
    }
    for (std::size_t i = 0; i < edges; ++i) {
        const Across& a = across[i];
        const Across& b = across[(i + 1) % count];
        const auto band = [&](const ScreenPoint& a1, const ScreenPoint& a2, const ScreenPoint& b1,
                              const ScreenPoint& b2) {
            triangle(a1, a2, b2, {});
            triangle(a1, b2, b1, {});
        };
        band(a.leftClear, a.leftSolid, b.leftClear, b.leftSolid);
        band(a.leftSolid, a.rightSolid, b.leftSolid, b.rightSolid);
        band(a.rightSolid, a.rightClear, b.rightSolid, b.rightClear);
    }
}

void Painter::roundedRectOutline(const core::Rect& area, float radius, float width, core::Color color) {
    const float inset = width / 2;
    const core::Rect inner{area.min + inset, area.max - inset};
    if (inner.isEmpty()) return roundedRect(area, radius, color);
    const std::vector<core::Vec2> points = roundedRectPoints(inner, std::max(0.0f, radius - inset));
    stroke(points, width, color, true);
}

void Painter::cameraView(const core::Rect& area, const core::Handle<render::Camera>& camera) {
    const core::Vec2 a = toScreen(area.min);
    const core::Vec2 b = toScreen(area.max);
    // The viewport keeps its full size and the visible part is passed beside it, so a clipped view
    // is cut off and not squeezed into what is left. Two opposite corners describe the box as long
    // as the transform does not tilt it.
    const core::Rect viewport{glm::min(a, b), glm::max(a, b)};
    const core::Rect visible = viewport.intersection(clip_);
    if (visible.isEmpty() || alpha_ <= 0) return;
    overlay_.batches.push_back({.camera = camera, .viewport = viewport, .clip = visible, .alpha = alpha_});
}

} // namespace ui
