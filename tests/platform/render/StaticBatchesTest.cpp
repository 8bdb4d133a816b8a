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
            // Each chunk's bounds hold its triangles, so that a chunk that the eye does not see can be left out.
            const std::size_t perRun = (run / 3 + kChunkTriangles - 1) / kChunkTriangles;
            ASSERT_EQ(batch.chunks.size(), perRun * kDrawOrders);
            for (std::size_t at = start; at < start + run; ++at) {
                const Bounds& chunk =
                    batch.chunks[perRun * static_cast<std::size_t>(order) + (at - start) / 3 / kChunkTriangles];
                const core::Vec3 corner = data.vertices[data.indices[at]].position;
                ASSERT_TRUE(glm::all(glm::greaterThanEqual(corner, chunk.min)) &&
                            glm::all(glm::lessThanEqual(corner, chunk.max)));
            }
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

} // namespace
} // namespace render
