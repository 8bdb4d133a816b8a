#pragma once

#include "platform/core/Math.h"

#include <array>
#include <span>
#include <vector>

// Plane polygons as the side profiles of models use them: a list of corners, the last joined to the first.
namespace model {

// Positive when the corners run counter-clockwise.
float signedArea(std::span<const core::Vec2> corners);

// Whether no two edges cross or touch, other than neighbours at their shared corner.
bool isSimple(std::span<const core::Vec2> corners);

// The polygon moved inwards by `distance` along each edge's normal. The corners run counter-clockwise. A sharp corner
// moves in no further than `kMiterLimit` times the distance, so that a blade's tip stays inside the blade.
inline constexpr float kMiterLimit = 3;
std::vector<core::Vec2> inset(std::span<const core::Vec2> corners, float distance);

// Triangles that cover a simple counter-clockwise polygon, as triples of corner indices, counter-clockwise too.
std::vector<std::array<std::uint32_t, 3>> triangulate(std::span<const core::Vec2> corners);

// Replaces a corner by an arc of `kArcPoints` points that meets both edges, with the given radius; the radius shrinks
// where the edges are too short for it.
inline constexpr int kArcPoints = 4;
void addRoundedCorner(std::vector<core::Vec2>& out, core::Vec2 previous, core::Vec2 corner, core::Vec2 next,
                      float radius);

} // namespace model
