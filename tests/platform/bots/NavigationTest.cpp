/*
 * Bakes a walkable mesh from a walled yard and checks what the navigator answers on it: paths,
 * straight walks, random points and an agent walking to a goal. The baked data also goes to disk
 * and back, and anything that is not navigation data must be refused. The fixture keeps its own
 * copy of the data for the saving test.
 */
#include "platform/bots/NavAgent.h"
#include "platform/bots/Navigator.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/physics/PhysicsTest.h"

#include <fstream>

namespace bots {
namespace {

// A yard of 40 by 40 m, cut in two by a wall along x = 0 that leaves a gap at its far end (z > 6).
class Navigation : public physics::PhysicsTest {
protected:
    Navigation() {
        ground();
        // The wall is 26 m long about z = -7, so it runs from the yard's edge at -20 to 6, where
        // the gap begins.
        box("Wall", {0, 1.5f, -7}, {0.5f, 3, 26});
        NavBuildResult built = buildNavMesh(gatherNavGeometry(world));
        EXPECT_TRUE(built.ok()) << built.problem;
        data = built.data;
        std::string why;
        EXPECT_TRUE(navigator.setMesh(built.data, why)) << why;
    }

    Navigator& navigator = world.addSystem<Navigator>(world);
    NavMeshData data;
};

TEST_F(Navigation, APathGoesAroundTheWallThroughItsGap) {
    std::vector<Vec3> corners;
    const Vec3 from{-5, 0, -5};
    const Vec3 to{5, 0, -5};
    ASSERT_EQ(navigator.pathTo(from, to, corners), PathReach::Complete);
    ASSERT_GE(corners.size(), 2u);
    EXPECT_NEAR(corners.back().x, to.x, 0.05f);
    EXPECT_NEAR(corners.back().z, to.z, 0.05f);
    EXPECT_TRUE(std::ranges::any_of(corners, [](Vec3 corner) { return corner.z > 6; })) << "it passes the gap";
    // From z = -5 to the wall's end at 6 is 11 m along and nearly 5 m across, about 12 m in all,
    // and the way back on the other side is as long.
    EXPECT_GT(*navigator.walkingDistance(from, to), 2 * 12.0f);
    EXPECT_FALSE(navigator.isStraightWalk(from, to));
    EXPECT_TRUE(navigator.isStraightWalk(from, {-5, 0, 5}));

    // Off the surface, or on top of the wall, there is no path.
    EXPECT_EQ(navigator.pathTo(from, {50, 0, 50}, corners), PathReach::None);
    // The wall's top is at y = 3. The search box is so small that it cannot reach the ground on
    // either side instead.
    EXPECT_FALSE(navigator.nearestPoint({0, 3, -7}, {0.1f, 0.5f, 0.1f}));
}

TEST_F(Navigation, RandomPointsLieOnTheSurfaceAndNearTheirCentre) {
    // A fixed seed, so that a failing draw comes back on the next run.
    core::Random random{3};
    for (int draw = 0; draw < 50; ++draw) {
        const std::optional<Vec3> anywhere = navigator.randomPoint(random);
        ASSERT_TRUE(anywhere);
        EXPECT_LT(std::abs(anywhere->x), 19.7f);
        EXPECT_TRUE(std::abs(anywhere->x) > 0.6f || anywhere->z > 6) << "never on or in the wall";
        const std::optional<Vec3> near = navigator.randomPointNear({-5, 0, 0}, 3, random);
        ASSERT_TRUE(near);
        // A tenth of a metre of slack over the radius of 3 asked for.
        EXPECT_LT(glm::distance(*near, Vec3{-5, 0, 0}), 3.1f);
    }
}

TEST_F(Navigation, AnAgentWalksAroundTheWallToItsGoal) {
    scene::Object& walker = world.build("Walker", [](scene::Object& object) {
        object.setPosition({-5, 0, -5});
        object.add<NavAgent>();
    });
    NavAgent& agent = *walker.get<NavAgent>();
    ASSERT_TRUE(agent.isOnSurface());
    ASSERT_TRUE(agent.setGoal({5, 0, -5}));
    wait(20);
    EXPECT_LT(glm::distance(walker.position(), Vec3{5, 0, -5}), 0.5f);
    EXPECT_FALSE(agent.isMoving());
}

TEST_F(Navigation, TheBakedDataLoadsBackAndAForeignFileIsRefused) {
    core::TemporaryFolder folder;
    std::string why;
    ASSERT_TRUE(saveNavMesh(data, folder.path() / "yard.nav", why)) << why;
    const std::optional<NavMeshData> loaded = loadNavMesh(folder.path() / "yard.nav", why);
    ASSERT_TRUE(loaded) << why;
    EXPECT_EQ(loaded->bytes, data.bytes);

    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream{folder.path() / "other.nav"} << "not navigation data at all";
    EXPECT_FALSE(loadNavMesh(folder.path() / "other.nav", why));
    EXPECT_THAT(why, testing::HasSubstr("holds no navigation data"));
    EXPECT_FALSE(loadNavMesh(folder.path() / "missing.nav", why));

    NavMeshData broken;
    broken.bytes.assign(64, 7);
    // A refused mesh also takes away the one the constructor set, so the queries after it must
    // find nothing.
    EXPECT_FALSE(navigator.setMesh(broken, why));
    EXPECT_FALSE(navigator.hasMesh());
    EXPECT_FALSE(navigator.nearestPoint({-5, 0, -5}));
}

} // namespace
} // namespace bots
