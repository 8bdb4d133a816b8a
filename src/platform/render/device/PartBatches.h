#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/device/MeshCache.h"

#include <array>
#include <span>
#include <vector>

namespace render::device {

// Moving parts of one model that look alike, such as the pieces of a gun or the segments of a glove's fingers, drawn
// with one draw instead of one each. The frame hands in the parts that it sees; parts of the same model (the same
// root object), within a few metres of each other, with materials of the same look and the same program variant, form a
// batch, whose vertices are moved into world space here and streamed into buffers of the frame's own. A part that finds
// no partner is drawn on its own, from its mesh's buffers, as before.
//
// Skinned meshes are posed here too, each vertex by the weighted rows of its bones' matrices as the skinning shader
// would: a software renderer shades vertices on the thread that draws, and a skinned draw there costs far more than
// the same sums on this side.
//
// Moved vertices keep their normals as the matrices turn them, unnormalised, just as the shader does, so a batch
// looks the same as its parts would. Positions are metres in world space.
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

    PartBatches() = default;
    ~PartBatches();
    PartBatches(const PartBatches&) = delete;
    PartBatches& operator=(const PartBatches&) = delete;

    // Whether a part may join a batch at all: a small opaque mesh that is drawn with its own matrix and whose
    // vertices are still at hand.
    static bool accepts(const Mesh& mesh, const Material& material);
    // Whether a skinned mesh can be posed here: its vertices and their weights are still at hand.
    static bool acceptsSkinned(const Mesh& mesh);

    // Forgets the parts of the last camera.
    void clear() {
        parts_.clear();
        skinned_.clear();
        bones_.clear();
    }
    void add(const Part& part) { parts_.push_back(part); }

    // A skinned mesh in the pose of its bones' world matrices (each times its bind pose), drawn on its own; the
    // part's matrix is not used. Bones past the list stay where the part's model root is.
    void addSkinned(const Part& part, std::span<const core::Mat4> bones);

    // Groups the parts and moves the batches' vertices; valid until the next clear. It touches no device state, so
    // it may run on another thread than the context's.
    std::span<const Draw> build();

    // Streams the vertices of the last build to the device, on the context's thread.
    void upload();

    // The vertex array and buffers that the batches of the last build draw from, once uploaded.
    const MeshCache::Buffers& buffers() const { return buffers_[next_ % kRing]; }

private:
    void pose(const Part& part, std::span<const core::Mat4> bones);

    std::vector<Part> parts_;
    std::vector<std::pair<Part, std::pair<std::size_t, std::size_t>>> skinned_; // With its bones' place in bones_.
    std::vector<core::Mat4> bones_;
    std::vector<std::size_t> order_;
    std::vector<std::pair<const Part*, std::vector<const Part*>>> clusters_;
    std::vector<Draw> draws_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    // Each build streams into the next buffers of the ring: a software renderer that is still drawing from a buffer
    // finishes with it before it takes new contents, so a buffer is filled again only a few cameras later.
    static constexpr std::size_t kRing = 4;
    std::array<MeshCache::Buffers, kRing> buffers_;
    std::size_t next_ = 0;
};

} // namespace render::device
