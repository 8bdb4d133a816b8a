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

// A triangle faces along an axis where its normal leans from it by less than about a quarter of a degree: the cosine
// of that lean, and more than its sine.
constexpr float kAlongAnAxis = 0.99999f;
constexpr float kLeanFromAnAxis = 0.0045f;
static_assert(kLeanFromAnAxis * kLeanFromAnAxis >= 1 - kAlongAnAxis * kAlongAnAxis);

// The way a triangle's front faces, as one of the six along the axes, or mixed where it leans. Its front is the side
// that its corners wind clockwise from, which is the side its cross product points to in this left-handed space.
int facingOf(const MeshData& data, const std::uint32_t* corners) {
    const core::Vec3 a = data.vertices[corners[0]].position;
    const core::Vec3 normal =
        glm::cross(data.vertices[corners[1]].position - a, data.vertices[corners[2]].position - a);
    const float length = glm::length(normal);
    if (!(length > 0)) return BatchChunk::kFacingMixed;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(normal[axis]) >= length * kAlongAnAxis) return axis * 2 + (normal[axis] > 0 ? 0 : 1);
    }
    return BatchChunk::kFacingMixed;
}

// The runs of a large batch's triangles, near to far along +x, -x, +z and -z, one after another.
std::vector<std::uint32_t> inDrawOrders(const MeshData& data) {
    const std::size_t count = data.indices.size() / 3;
    std::vector<core::Vec3> centres(count);
    std::vector<int> facings(count);
    for (std::size_t triangle = 0; triangle < count; ++triangle) {
        centres[triangle] = (data.vertices[data.indices[triangle * 3]].position +
                             data.vertices[data.indices[triangle * 3 + 1]].position +
                             data.vertices[data.indices[triangle * 3 + 2]].position) /
                            3.0f;
        facings[triangle] = facingOf(data, &data.indices[triangle * 3]);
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
            return std::tuple{std::floor(along / kDrawSlab), std::floor(centre[across] / kDrawSlab), facings[triangle],
                              along};
        });
        for (const std::uint32_t triangle : order)
            sorted.insert(sorted.end(), data.indices.begin() + triangle * 3, data.indices.begin() + triangle * 3 + 3);
    }
    return sorted;
}

// The chunks of each run: a new one begins after kChunkTriangles triangles, and where the way they face changes.
void addChunks(StaticBatch& batch, const MeshData& data) {
    const std::size_t perRun = data.indices.size() / 3 / kDrawOrders;
    batch.chunks.clear();
    batch.runChunks.clear();
    for (int run = 0; run < kDrawOrders; ++run) {
        batch.runChunks.push_back(batch.chunks.size());
        const std::uint32_t* runStart = data.indices.data() + static_cast<std::size_t>(run) * perRun * 3;
        for (std::size_t triangle = 0; triangle < perRun; ++triangle) {
            const std::uint32_t* corners = runStart + triangle * 3;
            const int facing = facingOf(data, corners);
            if (batch.chunks.size() == batch.runChunks.back() || batch.chunks.back().count == kChunkTriangles ||
                batch.chunks.back().facing != facing) {
                const core::Vec3 first = data.vertices[corners[0]].position;
                batch.chunks.push_back({{first, first}, static_cast<std::uint32_t>(triangle), 0, facing});
            }
            BatchChunk& chunk = batch.chunks.back();
            for (int corner = 0; corner < 3; ++corner) {
                chunk.bounds.min = glm::min(chunk.bounds.min, data.vertices[corners[corner]].position);
                chunk.bounds.max = glm::max(chunk.bounds.max, data.vertices[corners[corner]].position);
            }
            ++chunk.count;
        }
    }
    batch.runChunks.push_back(batch.chunks.size());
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
            addChunks(group.batch, group.data);
        }
        group.batch.mesh = Mesh::forTheDeviceAlone(std::move(group.data));
        group.batch.bounds = group.batch.mesh->bounds();
        batches.push_back(std::move(group.batch));
    }
    return batches;
}

bool BatchChunk::facesAwayFrom(core::Vec3 eye) const {
    if (facing == kFacingMixed) return false;
    const int axis = facing / 2;
    // How far the eye stands behind the nearest plane of the chunk's triangles, along the axis.
    const float behind = facing % 2 == 0 ? bounds.min[axis] - eye[axis] : eye[axis] - bounds.max[axis];
    if (behind < 0) return false;
    // A triangle may lean from the axis by up to kLeanFromAnAxis, which turns its front towards an eye that stands
    // far enough to its side: it then must stand behind by that much more.
    core::Vec3 across = glm::max(glm::abs(eye - bounds.min), glm::abs(eye - bounds.max));
    across[axis] = 0;
    return behind >= glm::length(across) * kLeanFromAnAxis;
}

int drawOrderFor(core::Vec3 forward) {
    if (std::abs(forward.x) >= std::abs(forward.z)) return forward.x >= 0 ? 0 : 1;
    return forward.z >= 0 ? 2 : 3;
}

} // namespace render
