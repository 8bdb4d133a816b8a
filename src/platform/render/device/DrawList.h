#pragma once

#include "platform/render/OcclusionBuffer.h"
#include "platform/render/StaticBatches.h"
#include "platform/render/device/MeshCache.h"
#include "platform/render/device/PartBatches.h"

#include <vector>

namespace render {
class Camera;
class Graphics;
class SkinnedMeshRenderer;
struct FrameStats;
} // namespace render

namespace render::device {

// One draw of a camera's picture, with all that the surface program needs for it.
struct DrawItem {
    std::uint64_t key; // The order of opaque draws: program variant, then depth and material.
    float distance;
    int variant;
    const Material* material;
    const MeshCache::Buffers* buffers;
    core::Mat4 model;
    const TexturePtr* lightmap;
    core::Vec4 lightmapST;
    const SkinnedMeshRenderer* skinned;
    core::Vec4 probe; // The light where a moving thing stands; 1 for the rest.
    GLsizei indexCount;
    std::size_t firstIndex;
    // The index buffer to draw from where it is not the mesh's: the list's own, for a batch drawn in pieces.
    const GLuint* elements;
};

// What one camera sees, as sorted draws: the static batches and the renderers on its layers that lie in its frustum
// and are not hidden behind the occluders, with alike moving parts joined into batches of the frame's own. Opaque
// draws come in the order of their keys, transparent ones far to near. Where only some pieces of a sorted batch show,
// their indices are copied one after another into a buffer of the frame's own, so that each batch still takes one
// draw. What it collected holds until the next camera.
//
// Collecting touches no device state, so it may run on another thread than the context's; `upload` then hands the
// device what the draws need, on the context's thread, before they are drawn.
class DrawList {
public:
    DrawList() = default;
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // `area` is the camera's viewport in pixels; what is left out is counted in `stats`.
    void collect(Graphics& graphics, const Camera& camera, const core::Mat4& viewProjection, core::Vec3 eye,
                 core::IVec2 area, std::span<const StaticBatch> staticBatches, MeshCache& meshes, FrameStats& stats);

    // Makes the new meshes' buffers and streams the batches and pieces that the last collect made.
    void upload(MeshCache& meshes);

    std::vector<DrawItem>& opaque() { return opaque_; }
    std::vector<DrawItem>& transparent() { return transparent_; }

private:
    struct IndexCopy {
        const MeshCache::Buffers* from;
        std::size_t first; // In indices, in the batch's buffer.
        std::size_t count;
        std::size_t to; // In indices, in the frame's buffer.
    };

    OcclusionBuffer occlusion_;
    std::vector<IndexCopy> indexCopies_;
    std::vector<std::pair<std::size_t, std::size_t>> visibleRuns_;
    GLuint pieceIndices_ = 0;
    PartBatches parts_;
    std::vector<core::Mat4> poses_;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
};

} // namespace render::device
