#pragma once

#include "platform/render/Mesh.h"

#include <span>
#include <vector>

namespace render {

// A box of the scene that is closed on every side by drawn surfaces, so that nothing behind it shows through it, such
// as the inside of a house with its walls round it. World space, metres.
struct Occluder {
    core::Vec3 centre;
    core::Vec3 size; // Full size along the box's own axes.
    core::Quat rotation;
};

// A small depth picture of the occluders as one camera sees them, so that a frame can leave out what lies wholly
// behind them before the device transforms and shades it. Depth is the distance along the view axis, in metres.
//
// It errs on the side of drawing: an occluder covers only the cells that lie wholly inside its outline, at the depth
// of its farthest corner, and a box is hidden only if every cell it touches holds something nearer than all of it.
// So a gap between occluders, however thin, and anything that pokes out of an occluder's shadow stay drawn.
class OcclusionBuffer {
public:
    // Cells across the picture; its height follows the area's shape. Coarse enough to fill in well under a
    // millisecond, fine enough that a house a street away covers hundreds of cells.
    static constexpr int kWidth = 320;

    // Draws the occluders in front of a perspective camera at `eye`. Occluders that hold the eye or reach behind it
    // are left out: from inside a box its walls are what shows.
    void prepare(const core::Mat4& viewProjection, core::Vec3 eye, core::IVec2 area,
                 std::span<const Occluder> occluders);

    // Nothing is hidden until prepare() has drawn an occluder.
    void clear() { covered_ = false; }

    // Whether the world-space box lies wholly behind what the occluders cover.
    bool hides(const Bounds& box) const;

private:
    static constexpr int kTile = 8; // The side of a tile of the coarse level, in cells.

    void draw(const Occluder& occluder, core::Vec2 cells);

    core::Mat4 viewProjection_{1};
    int width_ = 0;
    int height_ = 0;
    int tilesAcross_ = 0;
    int tilesDown_ = 0;
    bool covered_ = false;
    std::vector<float> depth_; // Of the nearest occluder in each cell; infinity where there is none.
    std::vector<float> tiles_; // The farthest of each tile's cells.
};

} // namespace render
