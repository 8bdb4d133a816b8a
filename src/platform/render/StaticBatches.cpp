#include "platform/render/StaticBatches.h"

#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace render {
namespace {

// The side of a patch of ground, in metres: small enough that a camera skips the patches behind it, large enough
// that a map needs few of them.
constexpr float kPatchSide = 40;

// Batches of fewer triangles cover too little of the screen for their order to matter, and are kept once.
constexpr std::size_t kSortedFrom = 1500;

// The runs of a large batch's triangles, near to far along +x, -x, +z and -z, one after another.
std::vector<std::uint32_t> inDrawOrders(const MeshData& data) {
    const std::size_t count = data.indices.size() / 3;
    std::vector<core::Vec3> centres(count);
    for (std::size_t triangle = 0; triangle < count; ++triangle) {
        centres[triangle] = (data.vertices[data.indices[triangle * 3]].position +
                             data.vertices[data.indices[triangle * 3 + 1]].position +
                             data.vertices[data.indices[triangle * 3 + 2]].position) /
                            3.0f;
    }
    std::vector<std::uint32_t> sorted;
    sorted.reserve(data.indices.size() * kDrawOrders);
    std::vector<std::uint32_t> order(count);
    for (int run = 0; run < kDrawOrders; ++run) {
        const int axis = run < 2 ? 0 : 2;
        const int across = 2 - axis;
        const float sign = run % 2 == 0 ? 1.0f : -1.0f;
        std::iota(order.begin(), order.end(), 0u);
        std::ranges::stable_sort(order, {}, [&](std::uint32_t triangle) {
            const core::Vec3 centre = centres[triangle];
            const float along = sign * centre[axis];
            return std::tuple{std::floor(along / kDrawSlab), std::floor(centre[across] / kDrawSlab), along};
        });
        for (const std::uint32_t triangle : order)
            sorted.insert(sorted.end(), data.indices.begin() + triangle * 3, data.indices.begin() + triangle * 3 + 3);
    }
    return sorted;
}

// The bounds of every kChunkTriangles triangles of the indices, the last chunk of each run cut short.
std::vector<Bounds> chunkBounds(const MeshData& data) {
    const std::size_t perRun = data.indices.size() / 3 / kDrawOrders;
    std::vector<Bounds> chunks;
    for (int run = 0; run < kDrawOrders; ++run) {
        for (std::size_t first = 0; first < perRun; first += kChunkTriangles) {
            const std::size_t start = (static_cast<std::size_t>(run) * perRun + first) * 3;
            const std::size_t end =
                (static_cast<std::size_t>(run) * perRun + std::min(first + kChunkTriangles, perRun)) * 3;
            Bounds box{data.vertices[data.indices[start]].position, data.vertices[data.indices[start]].position};
            for (std::size_t at = start; at < end; ++at) {
                box.min = glm::min(box.min, data.vertices[data.indices[at]].position);
                box.max = glm::max(box.max, data.vertices[data.indices[at]].position);
            }
            chunks.push_back(box);
        }
    }
    return chunks;
}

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
        if (group.data.indices.size() / 3 >= kSortedFrom) {
            group.data.indices = inDrawOrders(group.data);
            group.batch.orders = kDrawOrders;
            group.batch.chunks = chunkBounds(group.data);
        }
        group.batch.mesh = Mesh::forTheDeviceAlone(std::move(group.data));
        group.batch.bounds = group.batch.mesh->bounds();
        batches.push_back(std::move(group.batch));
    }
    return batches;
}

int drawOrderFor(core::Vec3 forward) {
    if (std::abs(forward.x) >= std::abs(forward.z)) return forward.x >= 0 ? 0 : 1;
    return forward.z >= 0 ? 2 : 3;
}

} // namespace render
