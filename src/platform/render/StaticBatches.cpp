#include "platform/render/StaticBatches.h"

#include <map>
#include <tuple>

namespace render {
namespace {

// The side of a patch of ground, in metres: small enough that a camera skips the patches behind it, large enough
// that a map needs few of them.
constexpr float kPatchSide = 40;

// A draw's indices must stay addressable in one buffer, and a huge batch would defeat culling.
constexpr std::size_t kMostVerticesInBatch = 1 << 20;

using Key = std::tuple<const Material*, const Texture*, int, int, int>;

} // namespace

std::vector<StaticBatch> buildStaticBatches(std::span<Renderer* const> renderers) {
    struct Group {
        StaticBatch batch;
        MeshData data;
    };
    std::map<Key, Group> groups;
    for (Renderer* renderer : renderers) {
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (!meshRenderer || !meshRenderer->isStatic() || !renderer->mesh() || !renderer->sharedMaterial()) continue;
        const core::Mat4& matrix = renderer->object().worldMatrix();
        const core::Vec3 centre = renderer->mesh()->bounds().transformed(matrix).centre();
        const Key key{renderer->sharedMaterial().get(), meshRenderer->lightmap().get(), renderer->object().layer(),
                      core::truncateToInt(std::floor(centre.x / kPatchSide)),
                      core::truncateToInt(std::floor(centre.z / kPatchSide))};
        Group& group = groups[key];
        if (group.data.vertices.size() + renderer->mesh()->data().vertices.size() > kMostVerticesInBatch) continue;
        group.batch.material = renderer->sharedMaterial();
        group.batch.lightmap = meshRenderer->lightmap();
        group.batch.layer = renderer->object().layer();

        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3{matrix}));
        const core::Vec4 lightmapST = meshRenderer->lightmapScaleOffset();
        const auto base = static_cast<std::uint32_t>(group.data.vertices.size());
        for (Vertex vertex : renderer->mesh()->data().vertices) {
            vertex.position = matrix * core::Vec4{vertex.position, 1};
            vertex.normal = glm::normalize(normalMatrix * vertex.normal);
            vertex.lightmapUv = vertex.lightmapUv * core::Vec2{lightmapST} + core::Vec2{lightmapST.z, lightmapST.w};
            group.data.vertices.push_back(vertex);
        }
        // A mirrored object turns its triangles inside out, so they are wound the other way.
        const bool mirrored = glm::determinant(glm::mat3{matrix}) < 0;
        const std::vector<std::uint32_t>& indices = renderer->mesh()->data().indices;
        for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
            group.data.indices.push_back(base + indices[at]);
            group.data.indices.push_back(base + indices[at + (mirrored ? 2 : 1)]);
            group.data.indices.push_back(base + indices[at + (mirrored ? 1 : 2)]);
        }
    }

    std::vector<StaticBatch> batches;
    batches.reserve(groups.size());
    for (auto& [key, group] : groups) {
        group.batch.mesh = Mesh::forTheDeviceAlone(std::move(group.data));
        group.batch.bounds = group.batch.mesh->bounds();
        batches.push_back(std::move(group.batch));
    }
    return batches;
}

} // namespace render
