#pragma once

#include "platform/render/device/Gl.h"

#include <cstddef>

namespace render {
struct FrameStats;
}

namespace render::device {

// Draws `count` indices of the bound index buffer, from `firstIndex` on, as triangles, and counts the draw and its
// triangles in the frame's figures.
void drawTriangles(GLsizei count, std::size_t firstIndex, FrameStats& stats);

} // namespace render::device
