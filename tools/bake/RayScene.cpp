/*
 * Wraps an Embree scene that holds a single triangle mesh, copied in and built once by the
 * constructor. After that, queries only read the scene and keep their ray and context on their own
 * stack, so several threads can cast rays at once. The triangle number in a hit follows the order
 * of the index triples, which lets a caller look up its own data for that triangle.
 */
#include "bake/RayScene.h"

#include <embree3/rtcore.h>

#include <limits>
#include <stdexcept>

namespace bake {

struct RayScene::Device {
    RTCDevice device = nullptr;
    RTCScene scene = nullptr;

    // The scene goes before the device it was made from. Either may still be null, as when the
    // constructor throws because no device could be made.
    ~Device() {
        if (scene) rtcReleaseScene(scene);
        if (device) rtcReleaseDevice(device);
    }
};

RayScene::RayScene(std::span<const core::Vec3> vertices, std::span<const std::uint32_t> indices)
    : device_(std::make_unique<Device>()) {
    device_->device = rtcNewDevice(nullptr);
    if (!device_->device) throw std::runtime_error("the ray tracer cannot start");
    device_->scene = rtcNewScene(device_->device);
    rtcSetSceneBuildQuality(device_->scene, RTC_BUILD_QUALITY_HIGH);
    RTCGeometry geometry = rtcNewGeometry(device_->device, RTC_GEOMETRY_TYPE_TRIANGLE);
    // Embree allocates and owns this buffer, which must be filled before the geometry is
    // committed.
    auto* corners = static_cast<float*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                                                3 * sizeof(float), vertices.size()));
    for (std::size_t at = 0; at < vertices.size(); ++at) {
        corners[at * 3] = vertices[at].x;
        corners[at * 3 + 1] = vertices[at].y;
        corners[at * 3 + 2] = vertices[at].z;
    }
    auto* triangles = static_cast<unsigned*>(rtcSetNewGeometryBuffer(
        geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(unsigned), indices.size() / 3));
    // Indices that do not complete a triangle are dropped: 7 indices give 2 triangles and copy 6.
    std::copy(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(indices.size() / 3 * 3), triangles);
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(device_->scene, geometry);
    // The scene holds its own reference since the attachment, so only the local one is given up.
    rtcReleaseGeometry(geometry);
    // The search structure is built here, so no ray may be cast earlier.
    rtcCommitScene(device_->scene);
}

// Defined here because destroying the pointer needs the complete Device type.
RayScene::~RayScene() = default;

namespace {

// Distances are measured in lengths of the direction, so they are true distances only when it is a
// unit vector.
RTCRay rayOf(core::Vec3 origin, core::Vec3 direction, float distance) {
    RTCRay ray{};
    ray.org_x = origin.x;
    ray.org_y = origin.y;
    ray.org_z = origin.z;
    ray.dir_x = direction.x;
    ray.dir_y = direction.y;
    ray.dir_z = direction.z;
    ray.tnear = 0;
    ray.tfar = distance;
    ray.mask = ~0u;
    ray.flags = 0;
    return ray;
}

} // namespace

bool RayScene::occluded(core::Vec3 origin, core::Vec3 direction, float distance) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = rayOf(origin, direction, distance);
    rtcOccluded1(device_->scene, &context, &ray);
    // Embree sets tfar to minus infinity when anything blocks the ray and leaves it alone
    // otherwise.
    return ray.tfar < 0;
}

std::optional<RayHit> RayScene::intersect(core::Vec3 origin, core::Vec3 direction, float distance) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit hit{};
    hit.ray = rayOf(origin, direction, distance);
    // Zero is a valid geometry number, so without this a miss would read as a hit on the mesh.
    hit.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(device_->scene, &context, &hit);
    if (hit.hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
    // The values u and v weigh the second and third corners, and the first gets the rest: 0.25 and
    // 0.5 leave it 0.25. By now tfar has shrunk to the distance of the nearest hit.
    return RayHit{hit.hit.primID, hit.hit.u, hit.hit.v, hit.ray.tfar};
}

} // namespace bake
