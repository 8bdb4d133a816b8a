#include "platform/render/OcclusionBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace render {
namespace {

constexpr float kNothing = std::numeric_limits<float>::infinity();

// Points nearer the eye than this along the view axis cannot be projected safely; what holds one is never hidden
// and never hides.
constexpr float kNearest = 0.05f;

// A box must lie this much behind an occluder to count as hidden: surfaces that touch it stay drawn.
constexpr float kDepthMargin = 0.05f;

// An occluder covers its cells at the depth of its farthest corner, so a long one is drawn as pieces of at most this
// length, which overlap by kPieceOverlap on each side so that no crack of uncovered cells opens between them.
constexpr float kPieceLength = 3;
constexpr float kPieceOverlap = 0.5f;

// The piece of one axis of an occluder: its middle and length.
std::pair<float, float> pieceOf(float length, int piece, int pieces) {
    const float step = length / static_cast<float>(pieces);
    const float from = std::max(0.0f, step * static_cast<float>(piece) - kPieceOverlap);
    const float to = std::min(length, step * static_cast<float>(piece + 1) + kPieceOverlap);
    return {(from + to) * 0.5f - length * 0.5f, to - from};
}

// The corners of a box, projected: cell coordinates and the distance along the view axis.
struct Projected {
    std::array<core::Vec2, 8> points;
    float nearest = kNothing;
    float farthest = 0;
    bool behindEye = false;
};

Projected project(const core::Mat4& viewProjection, const std::array<core::Vec3, 8>& corners, core::Vec2 cells) {
    Projected out;
    for (std::size_t at = 0; at < corners.size(); ++at) {
        const core::Vec4 clip = viewProjection * core::Vec4{corners[at], 1};
        if (clip.w < kNearest) {
            out.behindEye = true;
            return out;
        }
        out.points[at] = (core::Vec2{clip} / clip.w * 0.5f + 0.5f) * cells;
        out.nearest = std::min(out.nearest, clip.w);
        out.farthest = std::max(out.farthest, clip.w);
    }
    return out;
}

std::array<core::Vec3, 8> cornersOf(const Bounds& box) {
    std::array<core::Vec3, 8> corners;
    for (std::size_t at = 0; at < corners.size(); ++at)
        corners[at] = {at & 1 ? box.max.x : box.min.x, at & 2 ? box.max.y : box.min.y, at & 4 ? box.max.z : box.min.z};
    return corners;
}

std::array<core::Vec3, 8> cornersOf(const Occluder& occluder) {
    std::array<core::Vec3, 8> corners;
    const core::Vec3 half = occluder.size * 0.5f;
    for (std::size_t at = 0; at < corners.size(); ++at) {
        const core::Vec3 local{at & 1 ? half.x : -half.x, at & 2 ? half.y : -half.y, at & 4 ? half.z : -half.z};
        corners[at] = occluder.centre + occluder.rotation * local;
    }
    return corners;
}

// The convex outline of the points, anticlockwise (Andrew's monotone chain).
std::vector<core::Vec2> outlineOf(std::vector<core::Vec2> points) {
    std::ranges::sort(points, [](core::Vec2 a, core::Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](core::Vec2 o, core::Vec2 a, core::Vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<core::Vec2> hull(points.size() * 2 + 1);
    std::size_t count = 0;
    for (const core::Vec2& point : points) {
        while (count >= 2 && turn(hull[count - 2], hull[count - 1], point) <= 0)
            --count;
        hull[count++] = point;
    }
    const std::size_t lower = count + 1;
    for (auto point = points.rbegin() + 1; point != points.rend(); ++point) {
        while (count >= lower && turn(hull[count - 2], hull[count - 1], *point) <= 0)
            --count;
        hull[count++] = *point;
    }
    hull.resize(count > 1 ? count - 1 : count);
    return hull;
}

// Where the line at height y crosses the convex outline: its left and right ends, or nothing.
bool spanAt(const std::vector<core::Vec2>& outline, float y, float& left, float& right) {
    left = kNothing;
    right = -kNothing;
    for (std::size_t at = 0; at < outline.size(); ++at) {
        const core::Vec2 a = outline[at];
        const core::Vec2 b = outline[(at + 1) % outline.size()];
        if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
        const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return left <= right;
}

// The corners of an occluder in front of the eye, projected, and where its edges cross into view: the outline of what
// of it lies in front of the eye. Nothing if no part of it does.
std::vector<core::Vec2> clippedCorners(const core::Mat4& viewProjection, const std::array<core::Vec3, 8>& corners,
                                       core::Vec2 cells, float& farthest) {
    std::array<core::Vec4, 8> clip;
    for (std::size_t at = 0; at < corners.size(); ++at)
        clip[at] = viewProjection * core::Vec4{corners[at], 1};
    const auto onCells = [&](const core::Vec4& point) { return (core::Vec2{point} / point.w * 0.5f + 0.5f) * cells; };
    std::vector<core::Vec2> points;
    farthest = 0;
    for (std::size_t at = 0; at < clip.size(); ++at) {
        if (clip[at].w < kNearest) continue;
        points.push_back(onCells(clip[at]));
        farthest = std::max(farthest, clip[at].w);
    }
    if (points.size() == clip.size() || points.empty()) return points;
    for (std::size_t from = 0; from < clip.size(); ++from) {
        for (const std::size_t axis : {1u, 2u, 4u}) {
            const std::size_t to = from | axis;
            if (to == from) continue;
            const core::Vec4& a = clip[from];
            const core::Vec4& b = clip[to];
            if ((a.w < kNearest) == (b.w < kNearest)) continue;
            points.push_back(onCells(a + (b - a) * ((kNearest - a.w) / (b.w - a.w))));
        }
    }
    return points;
}

// Whether any of the projected box's outline falls on the picture.
bool onPicture(const std::vector<core::Vec2>& points, core::Vec2 cells) {
    if (points.empty()) return false;
    core::Vec2 low = points[0];
    core::Vec2 high = points[0];
    for (const core::Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return high.x > 0 && high.y > 0 && low.x < cells.x && low.y < cells.y;
}

} // namespace

void OcclusionBuffer::prepare(const core::Mat4& viewProjection, core::Vec3 eye, core::IVec2 area,
                              std::span<const Occluder> occluders) {
    viewProjection_ = viewProjection;
    width_ = kWidth;
    height_ = std::max(1, kWidth * std::max(area.y, 1) / std::max(area.x, 1));
    tilesAcross_ = (width_ + kTile - 1) / kTile;
    tilesDown_ = (height_ + kTile - 1) / kTile;
    depth_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kNothing);
    covered_ = false;
    const core::Vec2 cells{static_cast<float>(width_), static_cast<float>(height_)};
    for (const Occluder& whole : occluders) {
        const core::Vec3 fromMiddle = glm::inverse(whole.rotation) * (eye - whole.centre);
        if (glm::all(glm::lessThan(glm::abs(fromMiddle), whole.size * 0.5f + kNearest))) continue;
        float farthest = 0;
        if (!onPicture(clippedCorners(viewProjection, cornersOf(whole), cells, farthest), cells)) continue;
        const int across = std::max(1, static_cast<int>(std::ceil(whole.size.x / kPieceLength)));
        const int along = std::max(1, static_cast<int>(std::ceil(whole.size.z / kPieceLength)));
        for (int x = 0; x < across; ++x) {
            for (int z = 0; z < along; ++z) {
                const auto [middleX, sizeX] = pieceOf(whole.size.x, x, across);
                const auto [middleZ, sizeZ] = pieceOf(whole.size.z, z, along);
                draw({whole.centre + whole.rotation * core::Vec3{middleX, 0, middleZ},
                      {sizeX, whole.size.y, sizeZ},
                      whole.rotation},
                     cells);
            }
        }
    }
    if (!covered_) return;
    tiles_.assign(static_cast<std::size_t>(tilesAcross_) * static_cast<std::size_t>(tilesDown_), 0.0f);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float& tile = tiles_[static_cast<std::size_t>(y / kTile * tilesAcross_ + x / kTile)];
            tile = std::max(tile, depth_[static_cast<std::size_t>(y * width_ + x)]);
        }
    }
}

void OcclusionBuffer::draw(const Occluder& occluder, core::Vec2 cells) {
    float farthest = 0;
    std::vector<core::Vec2> corners = clippedCorners(viewProjection_, cornersOf(occluder), cells, farthest);
    if (!onPicture(corners, cells)) return;
    const std::vector<core::Vec2> outline = outlineOf(std::move(corners));
    if (outline.size() < 3) return;
    float top = kNothing;
    float bottom = -kNothing;
    for (const core::Vec2& point : outline) {
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    // The left end of a convex outline's rows is convex in y and the right end concave, so a row of cells
    // lies wholly inside where it lies inside at both its edges.
    const int firstRow = std::max(0, static_cast<int>(std::ceil(top)));
    const int endRow = std::min(height_, static_cast<int>(std::floor(bottom)));
    float left1 = 0;
    float right1 = 0;
    bool crosses1 = firstRow < endRow && spanAt(outline, static_cast<float>(firstRow), left1, right1);
    for (int row = firstRow; row < endRow; ++row) {
        const float left0 = left1;
        const float right0 = right1;
        const bool crosses0 = crosses1;
        crosses1 = spanAt(outline, static_cast<float>(row + 1), left1, right1);
        if (!crosses0 || !crosses1) continue;
        const int first = std::max(0, static_cast<int>(std::ceil(std::max(left0, left1))));
        const int end = std::min(width_, static_cast<int>(std::floor(std::min(right0, right1))));
        float* cell = depth_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
        for (int x = first; x < end; ++x) {
            cell[x] = std::min(cell[x], farthest);
            covered_ = true;
        }
    }
}

bool OcclusionBuffer::hides(const Bounds& box) const {
    if (!covered_) return false;
    const Projected projected =
        project(viewProjection_, cornersOf(box), {static_cast<float>(width_), static_cast<float>(height_)});
    if (projected.behindEye) return false;
    core::Vec2 low = projected.points[0];
    core::Vec2 high = projected.points[0];
    for (const core::Vec2& point : projected.points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Every cell the box's outline touches.
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(high.x)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(high.y)));
    if (x0 >= x1 || y0 >= y1) return false;
    const float depth = projected.nearest - kDepthMargin;

    // The coarse level answers most wholly hidden boxes at once; a box that shows usually shows at its first cells.
    bool tilesHide = true;
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile && tilesHide; ++ty) {
        for (int tx = x0 / kTile; tx <= (x1 - 1) / kTile; ++tx) {
            if (tiles_[static_cast<std::size_t>(ty * tilesAcross_ + tx)] >= depth) {
                tilesHide = false;
                break;
            }
        }
    }
    if (tilesHide) return true;
    for (int y = y0; y < y1; ++y) {
        const float* cell = depth_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = x0; x < x1; ++x) {
            if (cell[x] >= depth) return false;
        }
    }
    return true;
}

} // namespace render
