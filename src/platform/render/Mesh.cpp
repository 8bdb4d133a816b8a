/*
 * Fits a box round a mesh's vertices once, when it is made, and carries such boxes through a
 * matrix.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

namespace render {

Bounds Bounds::transformed(const core::Mat4& matrix) const {
    const core::Vec3 centreNow = matrix * core::Vec4{centre(), 1};
    const core::Vec3 half = extent();
    core::Vec3 reach{0, 0, 0};
    // Each matrix column is a box axis after the move, and absolute values add up its farthest
    // reach: half sizes (2, 1, 1) turned 90 degrees about z become (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(core::Vec3{matrix[axis]}) * half[axis];
    return {centreNow - reach, centreNow + reach};
}

Mesh::Mesh(MeshData data, std::vector<SkinWeights> skin) : data_(std::move(data)), skin_(std::move(skin)) {
    if (!skin_.empty() && skin_.size() != data_.vertices.size()) core::fail("a skin needs one entry for each vertex");
    if (data_.vertices.empty()) return;
    // Starting from a vertex, not from zero, keeps the origin out of the box of a mesh that lies
    // away from it.
    bounds_ = {data_.vertices.front().position, data_.vertices.front().position};
    for (const Vertex& vertex : data_.vertices) {
        bounds_.min = glm::min(bounds_.min, vertex.position);
        bounds_.max = glm::max(bounds_.max, vertex.position);
    }
}

std::shared_ptr<const Mesh> Mesh::forTheDeviceAlone(MeshData data) {
    auto mesh = std::make_shared<Mesh>(std::move(data));
    mesh->deviceAlone_ = true;
    return mesh;
}

} // namespace render
