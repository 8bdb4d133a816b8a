/*
 * Reads sticker designs from data and paints them by distance: each shape yields a signed distance
 * to its edge, negative inside, and that distance becomes a soft-edged coverage. Borders use the
 * smallest distance to a painted shape, so they follow the joint outline of the whole stack.
 * Painting first prepares the shapes and their bounds, then walks the image in blocks, measuring
 * the distances at a point and shading from them. The distances sit in one buffer shared by those
 * steps, so a point must be measured before it is tested or shaded.
 */
#include "platform/paint/Sticker.h"

#include "platform/paint/Canvas.h"

namespace paint {
namespace {

// Projects p onto the line through a and b and clamps the result to the segment's ends. From (0,
// 0) to (1, 0), the point (2, 1) gives t = 2, clamped to 1, and a distance of 1. The tiny floor
// keeps a segment of no length from dividing by zero; it then acts as the point a.
float segmentDistance(core::Vec2 p, core::Vec2 a, core::Vec2 b) {
    const core::Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
    return glm::length(p - a - ab * t);
}

// Negative inside.
float polygonDistance(core::Vec2 p, std::span<const core::Vec2> corners) {
    float distance = 1e9f;
    bool inside = false;
    // Starting j at the last corner adds the edge that closes the polygon. With no corners the
    // loop does not run, and the point counts as far outside.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const core::Vec2 a = corners[j];
        const core::Vec2 b = corners[i];
        distance = std::min(distance, segmentDistance(p, a, b));
        // Flips for each edge crossed on the way right from p, so an odd number of crossings means
        // inside. The first test passes only when the edge's ends differ in y, which keeps the
        // division from a zero divisor, and it counts a corner shared by two edges consistently.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -distance : distance;
}

// Positive degrees turn x towards y, which looks clockwise as y points down: (1, 0) turned by 90
// becomes (0, 1).
core::Vec2 rotated(core::Vec2 point, float degrees) {
    const float angle = glm::radians(degrees);
    return {point.x * std::cos(angle) - point.y * std::sin(angle),
            point.x * std::sin(angle) + point.y * std::cos(angle)};
}

// Alternates outer tips and inner notches at equal angles, so five points give ten corners 36
// degrees apart. The 90 degrees taken off put the first tip straight up when the turn is 0.
std::vector<core::Vec2> starCorners(const StickerShape& star) {
    std::vector<core::Vec2> corners;
    for (int i = 0; i < star.points * 2; ++i) {
        const float angle =
            glm::radians(star.turn - 90) + core::kPi * static_cast<float>(i) / static_cast<float>(star.points);
        const float reach = i % 2 == 0 ? star.radius : star.width;
        corners.push_back(star.centre + core::Vec2{std::cos(angle), std::sin(angle)} * reach);
    }
    return corners;
}

float distanceTo(const StickerShape& shape, core::Vec2 p) {
    switch (shape.kind) {
    case StickerShape::Kind::Circle: return glm::length(p - shape.centre) - shape.radius;
    case StickerShape::Kind::Ellipse: {
        const core::Vec2 scaled = (p - shape.centre) / shape.size;
        // An estimate that is zero on the edge and negative inside. Scaling by the smaller radius
        // keeps it from changing faster than the point moves, which the block test in paintSticker
        // relies on.
        return (glm::length(scaled) - 1) * std::min(shape.size.x, shape.size.y);
    }
    // The radius runs to the middle of the band, so half the width lies on either side of it.
    case StickerShape::Kind::Ring: return std::abs(glm::length(p - shape.centre) - shape.radius) - shape.width / 2;
    case StickerShape::Kind::Box: {
        // The point is turned back instead of turning the box, so the rest works along the box's
        // own axes.
        const core::Vec2 local = rotated(p - shape.centre, -shape.turn);
        // The box is shrunk by its corner radius and grown again at the end, which rounds the
        // corners. With size (0.4, 0.2) and radius 0.05, the local point (0.2, 0) gives q = (0.05,
        // -0.05), then 0.05 + 0 - 0.05 = 0, exactly on the edge.
        const core::Vec2 q = glm::abs(local) - shape.size / 2.0f + shape.radius;
        return glm::length(glm::max(q, core::Vec2{0})) + std::min(std::max(q.x, q.y), 0.0f) - shape.radius;
    }
    case StickerShape::Kind::Polygon: return polygonDistance(p, shape.path);
    case StickerShape::Kind::Star: return polygonDistance(p, starCorners(shape));
    // Taking the nearest point of any segment gives the line round ends and round joints.
    case StickerShape::Kind::Line: {
        float distance = 1e9f;
        for (std::size_t i = 1; i < shape.path.size(); ++i)
            distance = std::min(distance, segmentDistance(p, shape.path[i - 1], shape.path[i]));
        return distance - shape.width / 2;
    }
    }
    return 1e9f;
}

// The box that holds a shape, in the unit square.
std::pair<core::Vec2, core::Vec2> boundsOf(const StickerShape& shape) {
    using Kind = StickerShape::Kind;
    switch (shape.kind) {
    case Kind::Circle: return {shape.centre - shape.radius, shape.centre + shape.radius};
    case Kind::Ellipse: return {shape.centre - shape.size, shape.centre + shape.size};
    case Kind::Ring: {
        const float outer = shape.radius + shape.width / 2;
        return {shape.centre - outer, shape.centre + outer};
    }
    case Kind::Box: {
        // Any turn stays within the circle through the corners.
        const float corner = glm::length(shape.size) / 2;
        return {shape.centre - corner, shape.centre + corner};
    }
    case Kind::Star: return {shape.centre - shape.radius, shape.centre + shape.radius};
    case Kind::Polygon:
    case Kind::Line: {
        // The limits start inside out, so the first point sets both of them.
        core::Vec2 low{1e9f};
        core::Vec2 high{-1e9f};
        for (const core::Vec2& point : shape.path) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        const float half = shape.kind == Kind::Line ? shape.width / 2 : 0;
        return {low - half, high + half};
    }
    }
    return {core::Vec2{-1e9f}, core::Vec2{1e9f}};
}

// Names must match exactly, case included; no match leaves it to the caller to reject the item.
std::optional<StickerShape::Kind> kindNamed(std::string_view name) {
    using Kind = StickerShape::Kind;
    static const std::vector<std::pair<std::string_view, Kind>> kinds{
        {"circle", Kind::Circle},   {"ellipse", Kind::Ellipse}, {"ring", Kind::Ring}, {"box", Kind::Box},
        {"polygon", Kind::Polygon}, {"star", Kind::Star},       {"line", Kind::Line}};
    for (const auto& [kindName, kind] : kinds)
        if (kindName == name) return kind;
    return std::nullopt;
}

} // namespace

std::optional<StickerDesign> readSticker(const core::Data& data) {
    StickerDesign design;
    design.name = data["name"].as<std::string>();
    design.gloss = data["gloss"].valueOr(false);
    for (const core::Data& item : data["borders"].optionalItems())
        design.borders.push_back({item["color"].as<core::Color>(), item["width"].as<float>()});
    for (const core::Data& item : data["shapes"].items()) {
        StickerShape shape;
        const std::optional<StickerShape::Kind> kind = kindNamed(item["shape"].as<std::string>());
        if (!kind) item["shape"].reject("expected circle, ellipse, ring, box, polygon, star or line");
        // An unknown kind is read on as a circle, so that the loop can finish; the rejection above
        // keeps the design from being returned.
        shape.kind = kind.value_or(StickerShape::Kind::Circle);
        shape.cut = item["cut"].valueOr(false);
        // A cut only removes, so its colour is not read even if the item gives one.
        shape.color = shape.cut ? core::kClear : item["color"].as<core::Color>();
        using Kind = StickerShape::Kind;
        // Polygons and lines carry their position in their points, which are absolute in the unit
        // square.
        if (shape.kind != Kind::Polygon && shape.kind != Kind::Line) shape.centre = item["centre"].as<core::Vec2>();
        switch (shape.kind) {
        case Kind::Circle: shape.radius = item["radius"].as<float>(); break;
        case Kind::Ellipse: shape.size = item["radii"].as<core::Vec2>(); break;
        case Kind::Ring:
            shape.radius = item["radius"].as<float>();
            shape.width = item["width"].as<float>();
            break;
        case Kind::Box:
            shape.size = item["size"].as<core::Vec2>();
            shape.radius = item["corner"].valueOr(0.0f);
            shape.turn = item["turn"].valueOr(0.0f);
            break;
        case Kind::Star:
            shape.points = item["points"].as<int>();
            shape.radius = item["outer"].as<float>();
            shape.width = item["inner"].as<float>();
            shape.turn = item["turn"].valueOr(0.0f);
            // The lower bound also matters to starCorners, which divides by the number of points.
            if (shape.points < 3 || shape.points > 16) item["points"].reject("expected 3 to 16");
            break;
        case Kind::Polygon:
            shape.path = item["points"].as<std::vector<core::Vec2>>();
            if (shape.path.size() < 3) item["points"].reject("expected at least three corners");
            break;
        case Kind::Line:
            shape.path = item["points"].as<std::vector<core::Vec2>>();
            shape.width = item["width"].as<float>();
            if (shape.path.size() < 2) item["points"].reject("expected at least two points");
            break;
        }
        design.shapes.push_back(std::move(shape));
    }
    if (!data.isSound()) return std::nullopt;
    return design;
}

void paintSticker(const StickerDesign& design, render::Image& image) {
    const core::IVec2 size = image.size();
    // One pixel's width in the unit square; the floor of 1 avoids a division by zero for an empty
    // image.
    const float pixel = 1.0f / static_cast<float>(std::max(size.x, 1));
    // Falls from 1 at a pixel inside the edge through 0.5 on it to 0 at a pixel outside, which
    // smooths the edges.
    const auto coverage = [&](float distance) { return 1 - smoothstep(-pixel, pixel, distance); };

    // Each shape as it is measured: stars turned into their polygons once, and a box beyond which the shape and the
    // widest border cover nothing, so that a pixel measures only the shapes near it.
    float reach = 2 * pixel;
    for (const StickerBorder& border : design.borders)
        reach = std::max(reach, border.width + 2 * pixel);
    struct Measured {
        StickerShape shape;
        core::Vec2 low;
        core::Vec2 high;
    };
    std::vector<Measured> measured;
    for (const StickerShape& shape : design.shapes) {
        Measured entry{shape, {}, {}};
        if (shape.kind == StickerShape::Kind::Star) {
            entry.shape.kind = StickerShape::Kind::Polygon;
            entry.shape.path = starCorners(shape);
        }
        // Taken after a star has become a polygon, so the box fits its real corners rather than
        // its outer circle.
        const auto [low, high] = boundsOf(entry.shape);
        entry.low = low - reach;
        entry.high = high + reach;
        measured.push_back(std::move(entry));
    }
    constexpr float kFar = 1e9f;
    // Written by measure and read by settled and shade, so both see the point measured last.
    std::vector<float> distances(measured.size());
    const auto measure = [&](core::Vec2 p) {
        float body = kFar;
        for (std::size_t index = 0; index < measured.size(); ++index) {
            const Measured& entry = measured[index];
            const bool near = p.x >= entry.low.x && p.y >= entry.low.y && p.x <= entry.high.x && p.y <= entry.high.y;
            distances[index] = near ? distanceTo(entry.shape, p) : kFar;
            // Cuts stay out of the body, so a hole does not shift the outline that the borders
            // follow.
            if (!entry.shape.cut) body = std::min(body, distances[index]);
        }
        return body;
    };
    // The colour from the distances just measured, before the gloss.
    const auto shade = [&](float body) {
        core::Color out = core::kClear;
        if (body >= reach) return out;
        // Over a clear pixel a shape gives its own colour, so that edges fade out without a dark fringe.
        const auto paintOver = [&](core::Color color, float amount) {
            if (amount <= 0) return;
            const core::Color blended = out.a > 0 ? mix(out, color, amount) : color;
            // Alpha takes the larger value, not the sum: two opaque shapes that each half cover a
            // pixel leave it at 0.5.
            out = {blended.r, blended.g, blended.b, std::max(out.a, amount * color.a)};
        };
        // Each border fills the whole body grown by its width, so the widest must come first or it
        // would hide the narrower ones. The shapes then go on top.
        for (const StickerBorder& border : design.borders)
            paintOver(border.color, coverage(body - border.width));
        for (std::size_t index = 0; index < measured.size(); ++index) {
            const float amount = coverage(distances[index]);
            if (measured[index].shape.cut)
                out.a *= 1 - amount;
            else
                paintOver(measured[index].shape.color, amount);
        }
        return out;
    };
    const auto gloss = [&](core::Color color, core::Vec2 p) {
        if (!design.gloss) return color;
        // The highlight peaks at 0.18 in the upper middle and fades to nothing at y = 0.55 and at
        // the left and right sides. The first step has its edges swapped so that it falls as y
        // grows.
        return lighter(color,
                       smoothstep(0.55f, 0.1f, p.y) * 0.18f * (1 - smoothstep(0.0f, 0.5f, std::abs(p.x - 0.5f))));
    };

    // The picture goes in blocks. Distances change by at most the distance moved, so when no edge of a shape or border
    // passes within a block's reach of its centre, every pixel of the block has the centre's colour; only the blocks
    // that edges cross are measured pixel by pixel.
    constexpr int kBlock = 4;
    // Half a block's diagonal is 4 * 0.5 * 1.4143, about 2.83 pixels, and one more covers the soft
    // edge. At 256 pixels wide that makes 3.83 / 256, about 0.015.
    const float blockReach = pixel * (static_cast<float>(kBlock) * 0.5f * 1.4143f + 1);
    const auto settled = [&](float body) {
        const auto clear = [&](float distance) { return std::abs(distance) > blockReach; };
        for (const StickerBorder& border : design.borders)
            if (!clear(body - border.width)) return false;
        for (const float distance : distances)
            if (!clear(distance)) return false;
        return true;
    };
    Canvas canvas{size, core::kClear};
    for (int y0 = 0; y0 < size.y; y0 += kBlock)
        for (int x0 = 0; x0 < size.x; x0 += kBlock) {
            // Blocks at the right and bottom may be cut short: a width of 10 gives 4, 4 and 2. The
            // centre is that of the shortened block.
            const int x1 = std::min(x0 + kBlock, size.x);
            const int y1 = std::min(y0 + kBlock, size.y);
            const core::Vec2 centre{(static_cast<float>(x0 + x1) * 0.5f) / static_cast<float>(size.x),
                                    (static_cast<float>(y0 + y1) * 0.5f) / static_cast<float>(size.y)};
            // Must come before settled and shade, which use the distances it leaves behind. The
            // block's colour is also taken before the pixel loop, where measuring overwrites them.
            const float centreBody = measure(centre);
            const bool uniform = settled(centreBody);
            const core::Color blockColor = uniform ? shade(centreBody) : core::kClear;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const core::Vec2 p = canvas.uvOf(x, y);
                    const core::Color out = uniform ? blockColor : shade(measure(p));
                    // Gloss varies from pixel to pixel, so it is added here even when the block
                    // shares one colour. Clear pixels are left as they are.
                    canvas.at(x, y) = out.a > 0 ? gloss(out, p) : out;
                }
        }
    canvas.writeTo(image);
}

std::string stickerPath(std::string_view name) { return fmt::format("Textures/Stickers/{}", name); }

} // namespace paint
