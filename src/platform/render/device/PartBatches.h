#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/device/MeshCache.h"

#include <span>
#include <vector>

namespace render::device {

// Moving parts of one model that look alike, such as the pieces of a gun or the segments of a glove's fingers, drawn
// with one draw instead of one each. The frame hands in the parts that it sees; parts of the same model (the same
// root object), within a few metres of each other, with materials of the same look and the same program variant, form a
// batch, whose vertices are moved into world space here and streamed into buffers of the frame's own. A part that finds
// no partner is drawn on its own, from its mesh's buffers, as before.
//
// Moved vertices keep their normals as the model matrix turns them, unnormalised, just as the shader does for a part
// drawn alone, so a batch looks the same as its parts would. Positions are metres in world space.
class PartBatches {
public:
    struct Part {
        const void* model; // The root object of the part's model.
        int variant;
        const Material* material;
        const MeshPtr* mesh;
        core::Mat4 matrix;
        Bounds bounds; // In world space.
    };

    // What the frame draws for the parts handed in: a part alone (`part` set) or a batch of the streamed buffers.
    struct Draw {
        const Part* part = nullptr;
        const Part* first = nullptr; // The first of the batch's parts, whose material and variant it draws with.
        Bounds bounds;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    PartBatches();
    ~PartBatches();
    PartBatches(const PartBatches&) = delete;
    PartBatches& operator=(const PartBatches&) = delete;

    // Whether a part may join a batch at all: a small opaque mesh that is drawn with its own matrix and whose
    // vertices are still at hand.
    static bool accepts(const Mesh& mesh, const Material& material);

    // Forgets the parts of the last camera.
    void clear() { parts_.clear(); }
    void add(const Part& part) { parts_.push_back(part); }

    // Groups the parts and streams the batches' vertices to the device; valid until the next clear.
    std::span<const Draw> build();

    // The vertex array and buffers that the batches draw from.
    const MeshCache::Buffers& buffers() const { return buffers_; }

private:
    std::vector<Part> parts_;
    std::vector<std::size_t> order_;
    std::vector<std::pair<const Part*, std::vector<const Part*>>> clusters_;
    std::vector<Draw> draws_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    MeshCache::Buffers buffers_;
};

} // namespace render::device
