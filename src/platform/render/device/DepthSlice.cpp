#include "platform/render/device/DepthSlice.h"

#include "platform/render/Camera.h"

namespace render::device {
namespace {

// The share of the depth range that each camera drawn over the ones before it gets, nearest last. Its 24-bit
// share still holds hundreds of thousands of steps for what such a camera shows, a gun in hand.
constexpr float kOverSlice = 1.0f / 64;

} // namespace

std::vector<DepthSlice> depthSlicesOf(std::span<Camera* const> cameras) {
    std::vector<DepthSlice> slices(cameras.size());
    int over = 0;
    for (std::size_t at = cameras.size(); at-- > 0;) {
        const ClearFlags clear = cameras[at]->clearFlags;
        const bool drawsOver = clear == ClearFlags::DepthOnly && at > 0;
        const float near = static_cast<float>(over) * kOverSlice;
        slices[at] = {near, drawsOver ? near + kOverSlice : 1, !drawsOver};
        if (drawsOver) ++over;
    }
    // A camera that clears nothing goes on in the depth of the one before it.
    for (std::size_t at = 1; at < cameras.size(); ++at) {
        if (cameras[at]->clearFlags == ClearFlags::Nothing)
            slices[at] = {slices[at - 1].near, slices[at - 1].far, false};
    }
    return slices;
}

bool isPaintedOver(const Camera* camera, std::span<Camera* const> later) {
    return std::ranges::any_of(later, [&](const Camera* over) {
        const bool fills = over->clearFlags == ClearFlags::Sky || over->clearFlags == ClearFlags::SolidColor;
        return fills && !over->target && !over->onlyInOverlay &&
               glm::all(glm::lessThanEqual(over->viewport.min, camera->viewport.min)) &&
               glm::all(glm::greaterThanEqual(over->viewport.max, camera->viewport.max));
    });
}

} // namespace render::device
