#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace bake {

// Where a ray met a triangle: its index in the list the scene was built from, and the barycentric weights of its
// second and third corners.
struct RayHit {
    std::uint32_t triangle;
    float u;
    float v;
    float distance;
};

// Triangles that rays are cast against. Built once, then asked from many threads at once.
class RayScene {
public:
    RayScene(std::span<const core::Vec3> vertices, std::span<const std::uint32_t> indices);
    ~RayScene();
    RayScene(const RayScene&) = delete;
    RayScene& operator=(const RayScene&) = delete;

    bool occluded(core::Vec3 origin, core::Vec3 direction, float distance) const;
    std::optional<RayHit> intersect(core::Vec3 origin, core::Vec3 direction, float distance) const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

} // namespace bake
