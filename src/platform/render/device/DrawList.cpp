#include "platform/render/device/DrawList.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/device/ProgramSet.h"

namespace render::device {
namespace {

// Near surfaces first, so that hidden pixels are rejected by depth before they are shaded; a logarithmic scale keeps
// the order meaningful both near and far.
std::uint64_t depthBucket(float distance, int bits) {
    const float scaled = std::log2(1 + std::max(distance, 0.0f)) / 10; // 0..1 up to about 1 km.
    return static_cast<std::uint64_t>(core::clamp01(scaled) * static_cast<float>((1 << bits) - 1));
}

struct Frustum {
    std::array<core::Vec4, 6> planes;

    explicit Frustum(const core::Mat4& m) {
        const core::Mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    }

    bool sees(const Bounds& box) const {
        const core::Vec3 centre = box.centre();
        const core::Vec3 extent = box.extent();
        return std::ranges::all_of(planes, [&](const core::Vec4& plane) {
            const core::Vec3 normal{plane};
            return glm::dot(normal, centre) + glm::dot(glm::abs(normal), extent) + plane.w >= 0;
        });
    }
};

// The light map keeps its light on the curve by which eyes see it (the 2.2 root), which lifts the dim light in a
// doorway or a shed well above black. A probe holds its light as a plain share of the open sky; it goes through the
// same curve, so that a soldier indoors reads as bright as the wall beside him, and in the open nothing changes.
constexpr float kSeenLight = 1 / 2.2f;

core::Vec4 asSeen(core::Vec4 probe) {
    const core::Vec4 share = glm::clamp(probe, core::Vec4{0}, core::Vec4{1});
    return glm::pow(share, core::Vec4{kSeenLight});
}

} // namespace

DrawList::~DrawList() { glDeleteBuffers(1, &pieceIndices_); }

void DrawList::collect(Graphics& graphics, const Camera& camera, const core::Mat4& viewProjection, core::Vec3 eye,
                       core::IVec2 area, std::span<const StaticBatch> staticBatches, MeshCache& meshes,
                       FrameStats& stats) {
    opaque_.clear();
    transparent_.clear();
    indexCopies_.clear();
    std::size_t pieceSize = 0;
    const Frustum frustum{viewProjection};
    // Occluders stand for the world's closed surfaces: a camera that draws over the picture, such as the gun's, is
    // not hidden by them.
    if (graphics.occlusionCulling() && !graphics.occluders().empty() && camera.clearFlags != ClearFlags::DepthOnly) {
        occlusion_.prepare(viewProjection, eye, area, graphics.occluders());
    } else {
        occlusion_.clear();
    }
    const int order = drawOrderFor(camera.object().forward());
    // How tall bounds stand on the screen, in pixels, by the height of their box at the distance of its middle.
    const float pixelsPerSlope =
        std::abs(camera.projectionMatrix(static_cast<float>(area.x) / static_cast<float>(std::max(area.y, 1)))[1][1]) *
        static_cast<float>(area.y) / 2;
    const auto pixelsTall = [&](const Bounds& bounds) {
        const float distance = std::max(glm::distance(eye, bounds.centre()), 0.01f);
        return (bounds.max.y - bounds.min.y) / distance * pixelsPerSlope;
    };
    const auto hidden = [&](const Bounds& bounds) {
        if (!frustum.sees(bounds)) {
            ++stats.culled;
            return true;
        }
        if (occlusion_.hides(bounds)) {
            ++stats.culled;
            ++stats.occluded;
            return true;
        }
        return false;
    };
    const auto push = [&](int variant, const Material& material, const MeshCache::Buffers& buffers,
                          const core::Mat4& model, const Bounds& bounds, const TexturePtr* lightmap,
                          core::Vec4 lightmapST, const SkinnedMeshRenderer* skinned, bool moves, GLsizei count,
                          std::size_t first, const GLuint* elements) {
        if (material.shading == Shading::Unlit) variant = (variant & ~kLightmapped) | kUnlit;
        if (material.hasStickers()) variant |= kStickered;
        if (material.specular > 0 && !(variant & kUnlit)) variant |= kSpecular;
        const float distance = glm::distance(eye, bounds.centre());
        // Opaque draws go near to far by the nearest point of their bounds: a large batch that holds the eye is
        // drawn first, whatever the distance to its middle.
        const float nearest = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
        // What moves takes the baked light of where it stands, read once a frame at the middle of its bounds.
        const core::Vec4 probe =
            moves && !(variant & (kLightmapped | kUnlit)) ? asSeen(graphics.lightAt(bounds.centre())) : core::Vec4{1};
        const bool isOpaque = material.blend == Blend::Opaque;
        const std::uint64_t key = isOpaque
                                      ? (static_cast<std::uint64_t>(variant) << 58) | (depthBucket(nearest, 6) << 52) |
                                            (static_cast<std::uint64_t>(material.id() & 0xFFFFF) << 32) |
                                            (depthBucket(nearest, 20) << 12)
                                      : 0;
        (isOpaque ? opaque_ : transparent_)
            .push_back({key, distance, variant, &material, &buffers, model, lightmap, lightmapST, skinned, probe, count,
                        first, elements});
    };
    const auto place = [&](int variant, const Material& material, const MeshCache::Buffers& buffers,
                           const core::Mat4& model, const Bounds& bounds, const TexturePtr* lightmap,
                           core::Vec4 lightmapST, const SkinnedMeshRenderer* skinned, bool moves,
                           const StaticBatch* batch = nullptr) {
        if (hidden(bounds)) return;
        // Of a sorted batch, the chunks of the run for this eye that it sees, still near to far.
        GLsizei count = buffers.indexCount;
        std::size_t first = 0;
        const GLuint* elements = nullptr;
        if (batch && batch->orders > 1) {
            const std::size_t triangles = static_cast<std::size_t>(buffers.indexCount) / 3 / kDrawOrders;
            const std::size_t runStart = triangles * static_cast<std::size_t>(order) * 3;
            const auto run = static_cast<std::size_t>(order);
            // Both faces of a double-sided material show, so none of its chunks is ever turned away.
            const bool culls = !material.doubleSided;
            visibleRuns_.clear();
            for (std::size_t chunk = batch->runChunks[run]; chunk < batch->runChunks[run + 1]; ++chunk) {
                const BatchChunk& piece = batch->chunks[chunk];
                if (culls && piece.facesAwayFrom(eye)) continue;
                if (!frustum.sees(piece.bounds)) continue;
                if (occlusion_.hides(piece.bounds)) {
                    ++stats.occluded;
                    continue;
                }
                const std::size_t start = runStart + static_cast<std::size_t>(piece.first) * 3;
                const std::size_t end = start + static_cast<std::size_t>(piece.count) * 3;
                if (!visibleRuns_.empty() && visibleRuns_.back().second == start) {
                    visibleRuns_.back().second = end;
                } else {
                    visibleRuns_.emplace_back(start, end);
                }
            }
            if (visibleRuns_.empty()) {
                ++stats.culled;
                return;
            }
            if (visibleRuns_.size() == 1) {
                first = visibleRuns_.front().first;
                count = static_cast<GLsizei>(visibleRuns_.front().second - first);
            } else {
                first = pieceSize;
                for (const auto& [start, end] : visibleRuns_) {
                    indexCopies_.push_back({&buffers, start, end - start, pieceSize});
                    pieceSize += end - start;
                }
                count = static_cast<GLsizei>(pieceSize - first);
                elements = &pieceIndices_;
            }
        }
        push(variant, material, buffers, model, bounds, lightmap, lightmapST, skinned, moves, count, first, elements);
    };

    for (const StaticBatch& batch : staticBatches) {
        if (!(camera.cullingMask & (scene::LayerMask{1} << batch.layer))) continue;
        place(batch.lightmap ? kLightmapped : 0, *batch.material, meshes.claim(batch.mesh), core::Mat4{1}, batch.bounds,
              &batch.lightmap, {1, 1, 0, 0}, nullptr, false, &batch);
    }
    parts_.clear();
    for (Renderer* renderer : graphics.renderers()) {
        const scene::Object& object = renderer->object();
        if (!(camera.cullingMask & (scene::LayerMask{1} << object.layer()))) continue;
        if (!renderer->mesh() || !renderer->sharedMaterial()) continue;
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (meshRenderer && meshRenderer->isStatic()) continue;
        const core::Mat4& matrix = object.worldMatrix();
        const Mesh& mesh = *renderer->mesh();
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            if (!mesh.isSkinned()) continue;
            const Bounds& own = mesh.bounds();
            const Bounds local = skinned->localBounds.value_or(Bounds{own.min - own.extent(), own.max + own.extent()});
            const Bounds bounds = local.transformed(matrix);
            // A model that stands small on the screen is drawn from its far mesh, where it has one.
            const MeshPtr& shown =
                skinned->farMesh && skinned->farMesh->isSkinned() && pixelsTall(bounds) < skinned->farBelowPixels
                    ? skinned->farMesh
                    : renderer->mesh();
            if (PartBatches::acceptsSkinned(*shown)) {
                if (hidden(bounds)) continue;
                poses_.clear();
                const std::size_t count = std::min({skinned->bones.size(), skinned->bindPoses.size(), kMostBones});
                for (std::size_t bone = 0; bone < count; ++bone) {
                    const scene::Object* at = skinned->bones[bone];
                    poses_.push_back(at ? at->worldMatrix() * skinned->bindPoses[bone] : matrix);
                }
                parts_.addSkinned({&object, 0, renderer->sharedMaterial().get(), &shown, matrix, bounds}, poses_);
                continue;
            }
            place(kSkinned, *renderer->sharedMaterial(), meshes.claim(renderer->mesh()), core::Mat4{1}, bounds, nullptr,
                  {1, 1, 0, 0}, skinned, true);
            continue;
        }
        const bool lightmapped = meshRenderer && meshRenderer->lightmap();
        const Bounds bounds = mesh.bounds().transformed(matrix);
        if (!lightmapped && PartBatches::accepts(mesh, *renderer->sharedMaterial())) {
            if (hidden(bounds)) continue;
            const scene::Object* model = &object;
            while (model->parent())
                model = model->parent();
            parts_.add({model, 0, renderer->sharedMaterial().get(), &renderer->mesh(), matrix, bounds});
            continue;
        }
        place(lightmapped ? kLightmapped : 0, *renderer->sharedMaterial(), meshes.claim(renderer->mesh()), matrix,
              bounds, lightmapped ? &meshRenderer->lightmap() : nullptr,
              meshRenderer ? meshRenderer->lightmapScaleOffset() : core::Vec4{1, 1, 0, 0}, nullptr, true);
    }
    for (const PartBatches::Draw& draw : parts_.build()) {
        if (const PartBatches::Part* part = draw.part) {
            const MeshCache::Buffers& buffers = meshes.claim(*part->mesh);
            push(part->variant, *part->material, buffers, part->matrix, part->bounds, nullptr, {1, 1, 0, 0}, nullptr,
                 true, buffers.indexCount, 0, nullptr);
        } else {
            push(draw.first->variant, *draw.first->material, parts_.buffers(), core::Mat4{1}, draw.bounds, nullptr,
                 {1, 1, 0, 0}, nullptr, true, static_cast<GLsizei>(draw.indexCount), draw.firstIndex, nullptr);
        }
    }
    std::ranges::sort(opaque_, {}, &DrawItem::key);
    std::ranges::sort(transparent_, std::ranges::greater{}, &DrawItem::distance);
}

void DrawList::upload(MeshCache& meshes) {
    meshes.upload();
    parts_.upload();
    if (indexCopies_.empty()) return;
    if (!pieceIndices_) glGenBuffers(1, &pieceIndices_);
    const IndexCopy& last = indexCopies_.back();
    // A fresh store each time, so that the device need not wait for the draws of the last camera that used it.
    glBindBuffer(GL_COPY_WRITE_BUFFER, pieceIndices_);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>((last.to + last.count) * 4), nullptr, GL_STREAM_DRAW);
    for (const IndexCopy& copy : indexCopies_) {
        glBindBuffer(GL_COPY_READ_BUFFER, copy.from->indices);
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(copy.first * 4),
                            static_cast<GLintptr>(copy.to * 4), static_cast<GLsizeiptr>(copy.count * 4));
    }
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
}

} // namespace render::device
