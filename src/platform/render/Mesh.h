#pragma once

#include "platform/render/MeshData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace render {

namespace device {
class MeshCache;
}

// An axis-aligned box, in the space of whatever it bounds.
struct Bounds {
    core::Vec3 min{0, 0, 0};
    core::Vec3 max{0, 0, 0};

    core::Vec3 centre() const { return (min + max) * 0.5f; }
    core::Vec3 extent() const { return (max - min) * 0.5f; }

    // The box around this one once the matrix has moved it.
    Bounds transformed(const core::Mat4& matrix) const;
};

// How one vertex follows the skeleton: up to four bones of the renderer's bone list, with weights that add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

// A shape to draw, shared by every renderer that shows it. It is immutable once made, so the device copy is uploaded
// once; a shape that changes is a new Mesh. Triangles are wound as MeshData says.
class Mesh {
public:
    explicit Mesh(MeshData data, std::vector<SkinWeights> skin = {});

    // A mesh that one device alone draws, such as the merged unmoving meshes of a map: the device drops the vertices
    // here once it has its own copy, so that they are not held twice. Its bounds stay.
    static std::shared_ptr<const Mesh> forTheDeviceAlone(MeshData data);
    bool isForTheDeviceAlone() const { return deviceAlone_; }

    // Empty once the device has the copy of a mesh for the device alone.
    const MeshData& data() const { return data_; }
    const Bounds& bounds() const { return bounds_; }

    // One entry for each vertex, or none for a mesh that is not skinned.
    const std::vector<SkinWeights>& skin() const { return skin_; }
    bool isSkinned() const { return !skin_.empty(); }

private:
    friend class device::MeshCache;
    void dropData() const { data_ = {}; }

    mutable MeshData data_;
    std::vector<SkinWeights> skin_;
    Bounds bounds_;
    bool deviceAlone_ = false;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace render
