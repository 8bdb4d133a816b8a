/*
 * Provides the plane geometry for model outlines: orientation, a test for self-crossing,
 * insetting, filling with triangles and rounding of corners. Much of it rests on the sign of
 * `cross`, which is positive for a left turn. An outline is rounded first, then brought into
 * counter-clockwise order, then tested with `isSimple`; `inset` and `triangulate` build on that
 * order and do not check it themselves. The functions share no state.
 */
#include "platform/model/Polygon.h"

#include <numeric>

namespace model {
namespace {

float cross(core::Vec2 a, core::Vec2 b) { return a.x * b.y - a.y * b.x; }

// The outward normal of the edge from a to b of a counter-clockwise polygon.
core::Vec2 outwardNormal(core::Vec2 a, core::Vec2 b) {
    const core::Vec2 along = b - a;
    const float length = glm::length(along);
    // The edge from (0, 0) to (2, 0) gives (0, -1): the inside lies to the left, so the outside is
    // below. An edge without length gives a zero vector, which avoids a division by zero.
    return length > 0 ? core::Vec2{along.y, -along.x} / length : core::Vec2{};
}

bool segmentsCross(core::Vec2 a, core::Vec2 b, core::Vec2 c, core::Vec2 d) {
    // d1 and d2 tell on which side of the line through a and b the points c and d lie; d3 and d4
    // do the same for a and b against the other line. Opposite signs in both pairs mean a true
    // crossing.
    const float d1 = cross(b - a, c - a);
    const float d2 = cross(b - a, d - a);
    const float d3 = cross(d - c, a - c);
    const float d4 = cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Touching counts as crossing: a polygon that touches itself cannot be filled.
    const auto onSegment = [](core::Vec2 p, core::Vec2 q, core::Vec2 r, float side) {
        return side == 0 && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return onSegment(a, b, c, d1) || onSegment(a, b, d, d2) || onSegment(c, d, a, d3) || onSegment(c, d, b, d4);
}

bool insideTriangle(core::Vec2 p, core::Vec2 a, core::Vec2 b, core::Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

} // namespace

float signedArea(std::span<const core::Vec2> corners) {
    // Sums twice the area: (0, 0), (2, 0), (0, 2) give 0 + 4 + 0, so the area is 2, or -2 in the
    // other order.
    float twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        twice += cross(corners[i], corners[(i + 1) % corners.size()]);
    return twice / 2;
}

bool isSimple(std::span<const core::Vec2> corners) {
    const std::size_t count = corners.size();
    if (count < 3) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (corners[i] == corners[(i + 1) % count]) return false;
        // Starts two edges on, because neighbours share a corner and that would count as touching.
        // `corners[i + 1]` needs no wrap, as i + 1 is below j.
        for (std::size_t j = i + 2; j < count; ++j) {
            if (i == 0 && j == count - 1) continue; // Neighbours through the closing edge.
            if (segmentsCross(corners[i], corners[i + 1], corners[j], corners[(j + 1) % count])) return false;
        }
    }
    return true;
}

std::vector<core::Vec2> inset(std::span<const core::Vec2> corners, float distance) {
    std::vector<core::Vec2> moved;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const core::Vec2 previous = corners[(i + count - 1) % count];
        const core::Vec2 next = corners[(i + 1) % count];
        // At a right angle with normals (-1, 0) and (0, -1) the miter is (-1, -1), so a corner at
        // the origin moves to (distance, distance). The lower bound on the divisor matters where
        // the edges double back and the normals cancel out.
        const core::Vec2 before = outwardNormal(previous, corners[i]);
        const core::Vec2 after = outwardNormal(corners[i], next);
        // Where the two edges, each moved along its normal, meet.
        core::Vec2 miter = (before + after) / std::max(1 + glm::dot(before, after), 1e-3f);
        if (glm::length(miter) > kMiterLimit) miter = glm::normalize(miter) * kMiterLimit;
        moved.push_back(corners[i] - miter * distance);
    }
    return moved;
}

// Cuts off one convex corner at a time whose triangle holds no other corner; `left` lists the
// corners that remain, in order. A polygon of n corners gives n - 2 triangles, and fewer than
// three corners give none.
std::vector<std::array<std::uint32_t, 3>> triangulate(std::span<const core::Vec2> corners) {
    std::vector<std::array<std::uint32_t, 3>> triangles;
    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0u);
    while (left.size() > 3) {
        const std::size_t count = left.size();
        std::size_t ear = count;
        float bestTurn = -1e30f;
        std::size_t fallback = 0;
        for (std::size_t i = 0; i < count && ear == count; ++i) {
            const core::Vec2 a = corners[left[(i + count - 1) % count]];
            const core::Vec2 b = corners[left[i]];
            const core::Vec2 c = corners[left[(i + 1) % count]];
            const float turn = cross(b - a, c - b);
            // Noted before the tests below, so that there is a fallback even when no corner turns
            // left.
            if (turn > bestTurn) {
                bestTurn = turn;
                fallback = i;
            }
            if (turn <= 0) continue;
            bool empty = true;
            for (std::size_t j = 0; j < count && empty; ++j) {
                const core::Vec2 p = corners[left[j]];
                if (j == i || j == (i + 1) % count || j == (i + count - 1) % count) continue;
                // A corner at the same spot as a, b or c lies on the triangle's border, which
                // `insideTriangle` counts as inside, and would block the ear.
                if (p == a || p == b || p == c) continue;
                empty = !insideTriangle(p, a, b, c);
            }
            if (empty) ear = i;
        }
        // A polygon that is nearly not simple (an inset one, say) may have no clean ear; the most convex corner then
        // goes, which keeps the cap closed at the cost of a sliver.
        if (ear == count) ear = fallback;
        // The loop runs while more than three corners are left, so the count is never 0.
        triangles.push_back({left[(ear + count - 1) % count], left[ear], left[(ear + 1) % count]}); // NOLINT
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

void addRoundedCorner(std::vector<core::Vec2>& out, core::Vec2 previous, core::Vec2 corner, core::Vec2 next,
                      float radius) {
    const core::Vec2 toPrevious = previous - corner;
    const core::Vec2 toNext = next - corner;
    const float lengthIn = glm::length(toPrevious);
    const float lengthOut = glm::length(toNext);
    if (radius <= 0 || lengthIn <= 0 || lengthOut <= 0) {
        out.push_back(corner);
        return;
    }
    const core::Vec2 in = toPrevious / lengthIn;
    const core::Vec2 out2 = toNext / lengthOut;
    const float halfAngle = std::acos(std::clamp(glm::dot(in, out2), -1.0f, 1.0f)) / 2;
    if (halfAngle < 1e-3f || halfAngle > core::kPi / 2 - 1e-3f) {
        out.push_back(corner);
        return;
    }
    // The arc touches each edge this far from the corner; at most half the edge, so neighbouring arcs never overlap.
    float reach = radius / std::tan(halfAngle);
    reach = std::min({reach, lengthIn / 2, lengthOut / 2});
    // A shortened reach shrinks the radius too: at a right angle, where the tangent is 1, a radius
    // of 0.01 beside an edge of 0.012 becomes 0.006.
    const float fitted = reach * std::tan(halfAngle);
    const core::Vec2 start = corner + in * reach;
    const core::Vec2 end = corner + out2 * reach;
    const core::Vec2 centre = corner + glm::normalize(in + out2) * (fitted / std::sin(halfAngle));
    const float from = std::atan2(start.y - centre.y, start.x - centre.x);
    float sweep = std::atan2(end.y - centre.y, end.x - centre.x) - from;
    // Takes the short way round: from 170 to -170 degrees the difference is -340, which becomes
    // 20.
    while (sweep > core::kPi)
        sweep -= 2 * core::kPi;
    while (sweep < -core::kPi)
        sweep += 2 * core::kPi;
    for (int i = 0; i < kArcPoints; ++i) {
        // Dividing by one less than the count puts a point on each end of the arc: 0, 30, 60 and
        // 90 degrees along it for a right angle.
        const float angle = from + sweep * static_cast<float>(i) / (kArcPoints - 1);
        out.push_back(centre + core::Vec2{std::cos(angle), std::sin(angle)} * fitted);
    }
}

} // namespace model
