#include "platform/render/StaticBatches.h"
#include "platform/render/Graphics.h"
#include "platform/render/Shapes.h"
#include "support/WorldTest.h"

namespace render {
namespace {

class StaticBatches : public support::WorldTest {
protected:
    StaticBatches() { world.addSystem<Graphics>(); }

    void addBoxes(int count, const MaterialPtr& material) {
        for (int box = 0; box < count; ++box) {
            scene::Object& object = world.create("Box");
            // Shuffled along x, so that the file's order is not already near to far.
            object.setPosition({static_cast<float>((box * 37) % count) * 0.1f, 0, static_cast<float>(box % 7) * 0.1f});
            auto& renderer = object.add<MeshRenderer>();
            renderer.setMesh(std::make_shared<Mesh>(shapes::box({0.05f, 0.05f, 0.05f})));
            renderer.setSharedMaterial(material);
            renderer.setStatic(true);
        }
    }

    static float centreAlong(const MeshData& data, std::size_t first, int axis) {
        return (data.vertices[data.indices[first]].position[axis] +
                data.vertices[data.indices[first + 1]].position[axis] +
                data.vertices[data.indices[first + 2]].position[axis]) /
               3;
    }
};

// A large batch holds its triangles once for each way an eye may look, each run near to far that way; a small one
// holds them once.
TEST_F(StaticBatches, ALargeBatchHoldsItsTrianglesSortedNearToFarForEachWayAlongTheGround) {
    const auto large = std::make_shared<Material>();
    const auto small = std::make_shared<Material>();
    addBoxes(200, large);
    addBoxes(3, small);
    const std::vector<StaticBatch> batches = buildStaticBatches(world.system<Graphics>().renderers());
    ASSERT_EQ(batches.size(), 2u);
    for (const StaticBatch& batch : batches) {
        const MeshData& data = batch.mesh->data();
        if (batch.material == small) {
            EXPECT_EQ(batch.orders, 1);
            EXPECT_EQ(data.indices.size(), 3u * 36);
            continue;
        }
        ASSERT_EQ(batch.orders, kDrawOrders);
        const std::size_t run = data.indices.size() / kDrawOrders;
        EXPECT_EQ(run, 200u * 36);
        std::vector<std::uint32_t> first(data.indices.begin(), data.indices.begin() + static_cast<std::ptrdiff_t>(run));
        std::ranges::sort(first);
        for (int order = 0; order < kDrawOrders; ++order) {
            const std::size_t start = run * static_cast<std::size_t>(order);
            std::vector<std::uint32_t> these(data.indices.begin() + static_cast<std::ptrdiff_t>(start),
                                             data.indices.begin() + static_cast<std::ptrdiff_t>(start + run));
            std::ranges::sort(these);
            EXPECT_EQ(these, first) << "run " << order << " holds other triangles";
            // The run's chunks follow one another over all its triangles, each held in its chunk's bounds, so that a
            // chunk that the eye does not see can be left out.
            const std::size_t firstChunk = batch.runChunks[static_cast<std::size_t>(order)];
            const std::size_t endChunk = batch.runChunks[static_cast<std::size_t>(order) + 1];
            std::size_t next = 0;
            for (std::size_t index = firstChunk; index < endChunk; ++index) {
                const BatchChunk& chunk = batch.chunks[index];
                ASSERT_EQ(chunk.first, next);
                ASSERT_GT(chunk.count, 0u);
                ASSERT_LE(chunk.count, kChunkTriangles);
                next += chunk.count;
                for (std::size_t at = start + chunk.first * 3; at < start + next * 3; ++at) {
                    const core::Vec3 corner = data.vertices[data.indices[at]].position;
                    ASSERT_TRUE(glm::all(glm::greaterThanEqual(corner, chunk.bounds.min)) &&
                                glm::all(glm::lessThanEqual(corner, chunk.bounds.max)));
                }
            }
            EXPECT_EQ(next, run / 3);
            const int axis = order < 2 ? 0 : 2;
            const float sign = order % 2 == 0 ? 1.0f : -1.0f;
            const auto slab = [&](std::size_t at) {
                return std::floor(sign * centreAlong(data, at, axis) / kDrawSlab);
            };
            for (std::size_t at = start + 3; at < start + run; at += 3)
                ASSERT_LE(slab(at - 3), slab(at));
        }
    }
    for (const auto& [forward, order] : {std::pair{core::Vec3{1, 0, 0.2f}, 0}, std::pair{core::Vec3{-1, 0.5f, 0.9f}, 1},
                                         std::pair{core::Vec3{0.3f, -1, 0.5f}, 2}, std::pair{core::Vec3{0, 0, -1}, 3}})
        EXPECT_EQ(drawOrderFor(forward), order);
}

// A box's faces each face one way along an axis, so most chunks are of one way, and an eye that stands behind such a
// chunk's planes sees the back of every triangle in it: the frame may leave it out. Where it is not left out, the
// eye sees at least one front, or one triangle leans.
TEST_F(StaticBatches, AChunkTurnedAwayFromTheEyeHoldsOnlyTrianglesThatTheEyeSeesFromBehind) {
    const auto material = std::make_shared<Material>();
    addBoxes(200, material);
    // A leaning box: its faces are of no one way.
    scene::Object& leaning = world.create("Leaning");
    leaning.setRotation(glm::angleAxis(0.3f, glm::normalize(core::Vec3{1, 1, 0})));
    auto& renderer = leaning.add<MeshRenderer>();
    renderer.setMesh(std::make_shared<Mesh>(shapes::box({0.5f, 0.5f, 0.5f})));
    renderer.setSharedMaterial(material);
    renderer.setStatic(true);
    const std::vector<StaticBatch> batches = buildStaticBatches(world.system<Graphics>().renderers());
    ASSERT_EQ(batches.size(), 1u);
    const StaticBatch& batch = batches.front();
    const MeshData& data = batch.mesh->data();
    const std::size_t run = data.indices.size() / kDrawOrders;
    // Clockwise from the eye is the front, which is where the cross product of two edges points in this space.
    const auto seesTheFront = [&](std::size_t at, core::Vec3 eye) {
        const core::Vec3 a = data.vertices[data.indices[at]].position;
        const core::Vec3 b = data.vertices[data.indices[at + 1]].position;
        const core::Vec3 c = data.vertices[data.indices[at + 2]].position;
        return glm::dot(glm::cross(b - a, c - a), eye - a) > 0;
    };
    int mixed = 0;
    for (const BatchChunk& chunk : batch.chunks)
        mixed += chunk.facing == BatchChunk::kFacingMixed;
    EXPECT_GT(mixed, 0) << "the leaning box";
    EXPECT_LT(mixed * 10, static_cast<int>(batch.chunks.size()));
    // The second eye stands a hair from the planes of the boxes' tops and of many sides, and far across them, where a
    // triangle that leans a little might turn its front to it: there chunks are kept that may yet be left out.
    for (const auto& [eye, clear] :
         {std::pair{core::Vec3{-3, 1.7f, 0.3f}, true}, std::pair{core::Vec3{25, 0.02f, 0.31f}, false},
          std::pair{core::Vec3{1.02f, -2, -4}, true}}) {
        std::size_t turnedAway = 0;
        std::size_t seenFromBehind = 0;
        for (int order = 0; order < kDrawOrders; ++order) {
            const std::size_t start = run * static_cast<std::size_t>(order);
            for (std::size_t index = batch.runChunks[static_cast<std::size_t>(order)];
                 index < batch.runChunks[static_cast<std::size_t>(order) + 1]; ++index) {
                const BatchChunk& chunk = batch.chunks[index];
                const bool away = chunk.facesAwayFrom(eye);
                bool anyFront = false;
                for (std::size_t at = start + chunk.first * 3; at < start + (chunk.first + chunk.count) * 3; at += 3)
                    anyFront = anyFront || seesTheFront(at, eye);
                ASSERT_FALSE(away && anyFront)
                    << "a chunk left out shows a front to the eye at " << eye.x << ", " << eye.y << ", " << eye.z;
                turnedAway += away;
                seenFromBehind += !anyFront;
            }
        }
        // Nearly every chunk whose triangles all show their backs is left out; the rest are the leaning box's and
        // those that the eye stands in the planes of.
        if (clear) {
            EXPECT_GT(turnedAway * 10, seenFromBehind * 9) << eye.x << ", " << eye.y << ", " << eye.z;
        }
        EXPECT_GT(turnedAway * 4, batch.chunks.size()) << eye.x << ", " << eye.y << ", " << eye.z;
    }
}

} // namespace
} // namespace render
