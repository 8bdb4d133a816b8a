/*
 * Turns the first index into a byte offset at four bytes an index, so index 6 starts at byte 24,
 * then draws.
 */
#include "platform/render/device/DrawCall.h"

#include "platform/render/Graphics.h"

namespace render::device {

void drawTriangles(GLsizei count, std::size_t firstIndex, FrameStats& stats) {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * 4));
    ++stats.drawCalls;
    stats.triangles += count / 3;
}

} // namespace render::device
