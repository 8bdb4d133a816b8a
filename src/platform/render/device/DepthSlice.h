#pragma once

#include <span>
#include <vector>

namespace render {
class Camera;
}

namespace render::device {

// The part of the depth range that a camera draws into. A camera that draws over the picture (one that clears only
// depth) is given a nearer slice than every camera before it instead of clearing the depth: a clear in the middle of
// a frame makes a software renderer finish everything drawn so far before it goes on.
struct DepthSlice {
    float near = 0;
    float far = 1;
    bool clears = true; // False for a camera whose slice already keeps it in front, so that it need not clear.
};

// The slices of the cameras that draw into one picture, in their order.
std::vector<DepthSlice> depthSlicesOf(std::span<Camera* const> cameras);

// Whether a later camera on the screen fills every pixel of this one's viewport anew, with its sky or its colour, so
// that nothing this one draws would show.
bool isPaintedOver(const Camera* camera, std::span<Camera* const> later);

} // namespace render::device
