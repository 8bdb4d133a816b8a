/*
 * Sends rays, lines and moving balls through a row of thin boxes and checks which collider
 * answers, where and how far away. The fixture's constructor builds the row afresh for each test,
 * and the filter passed to a query decides which boxes it may meet. Queries run straight after
 * changes to the scene, without a frame between, so the physics world has to keep up with its
 * objects.
 */
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/physics/SphereCollider.h"

namespace physics {
namespace {

using testing::UnorderedElementsAre;

class Casts : public PhysicsTest {
protected:
    // Along +z from the origin: a wall at 5 on layer 3, a trigger at 2 and a wall at 8 on layer 2.
    Casts() {
        // Each box is 0.2 thick, so the face towards the origin lies 0.1 before its centre: 4.9
        // for Near, 7.9 for Far. The distances expected below come from these faces.
        box("Near", {0, 0, 5}, {2, 2, 0.2f}, 3);
        box("Trigger", {0, 0, 2}, {2, 2, 0.2f}).get<Collider>()->setTrigger(true);
        // Nearest of all, at 0.9, so it answers first in a cast whose layers let it through.
        box("Hidden", {0, 0, 1}, {2, 2, 0.2f}, kIgnoreCastsLayer);
        box("Far", {0, 0, 8}, {2, 2, 0.2f});
    }

    std::string nameOf(const std::optional<Hit>& hit) { return hit ? hit->object().name() : "nothing"; }
};

TEST_F(Casts, MeetTheNearestColliderThatTheFilterLetsThrough) {
    struct Case {
        float distance;
        CastFilter filter;
        std::string expected;
    };
    // A reach of 4 ends short of Near's face at 4.9. With all layers let through Hidden wins,
    // while Trigger still needs its own setting.
    const std::vector<Case> cases = {
        {100, {}, "Near"},
        {4, {}, "nothing"},
        {100, {.layers = kDefaultCastLayers & ~scene::layerMask(3)}, "Far"},
        {100, {.triggers = Triggers::Hit}, "Trigger"},
        {100, {.layers = scene::kAllLayers}, "Hidden"},
        {100, {.layers = scene::layerMask(5)}, "nothing"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.expected);
        EXPECT_EQ(nameOf(physics.raycast({0, 0, 0}, {0, 0, 1}, test.distance, test.filter)), test.expected);
        EXPECT_EQ(nameOf(physics.linecast({0, 0, 0}, {0, 0, test.distance}, test.filter)), test.expected);
        // The ball's centre stops its radius early, at 4.9 - 0.3 = 4.6, which is still beyond the
        // reach of 4, so the same table serves.
        EXPECT_EQ(nameOf(physics.sphereCast({0, 0, 0}, 0.3f, {0, 0, 1}, test.distance, test.filter)), test.expected);
    }
}

TEST_F(Casts, TellWhereAndHowFarTheyMetASurface) {
    // The direction has length 2, yet the distance must come out as 4.9 and not 2.45: it is
    // measured in world units.
    const std::optional<Hit> ray = physics.raycast({0.5f, 0, 0}, {0, 0, 2});
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->distance, 4.9f, 1e-3f);
    EXPECT_NEAR(glm::distance(ray->point, Vec3(0.5f, 0, 4.9f)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(ray->normal, Vec3(0, 0, -1)), 0, 1e-3f);
    EXPECT_EQ(ray->body(), nullptr);

    // The distance is how far the ball's centre travels, 4.9 - 0.5 = 4.4, while the point lies on
    // the wall itself.
    const std::optional<Hit> ball = physics.sphereCast({0, 0, 0}, 0.5f, {0, 0, 1});
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->distance, 4.4f, 0.02f);
    EXPECT_NEAR(ball->point.z, 4.9f, 0.02f);
}

TEST_F(Casts, ShortRaysThatStartJustBeforeASurfaceMeetIt) {
    world.build("Ball", [](scene::Object& object) {
        object.setPosition({5, 0, 0});
        object.add<SphereCollider>(1.0f);
    });
    // The wall's face is at z = 4.9 and the ball's at x = 4, as a shot from a muzzle held against them meets them.
    for (const float gap : {0.1f, 0.02f, 0.005f, 0.0005f}) {
        SCOPED_TRACE(gap);
        // The end lies 0.05 inside the wall, so with the smallest gap the whole line is just
        // 0.0505 long.
        const std::optional<Hit> wall = physics.linecast({0, 0, 4.9f - gap}, {0, 0, 4.95f});
        ASSERT_EQ(nameOf(wall), "Near");
        EXPECT_NEAR(wall->point.z, 4.9f, 1e-3f);
        EXPECT_EQ(nameOf(physics.raycast({4 - gap, 0, 0}, {1, 0, 0}, gap + 0.05f)), "Ball");
    }
}

TEST_F(Casts, SphereCastAllSortsEveryColliderOnceAndCanSeeTriggers) {
    std::vector<std::string> names;
    for (const Hit& hit : physics.sphereCastAll({0, 0, 0}, 0.3f, {0, 0, 1}, 100, {.triggers = Triggers::Hit}))
        names.push_back(hit.object().name());
    // The exact order counts: the ball meets them after 1.6, 4.6 and 7.6. Hidden stays out because
    // the layers are the default ones.
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Near", "Far"}));
}

TEST_F(Casts, SeeMovedSwitchedAndDestroyedCollidersAtOnce) {
    scene::Object& near = *world.findByName("Near");
    near.setPosition({0, 0, 6.5f});
    EXPECT_NEAR(physics.raycast({0, 0, 0}, {0, 0, 1})->distance, 6.4f, 1e-3f);

    near.setActive(false);
    EXPECT_EQ(nameOf(physics.raycast({0, 0, 0}, {0, 0, 1})), "Far");
    near.setActive(true);
    EXPECT_EQ(nameOf(physics.raycast({0, 0, 0}, {0, 0, 1})), "Near");
    near.get<Collider>()->setEnabled(false);
    EXPECT_EQ(nameOf(physics.raycast({0, 0, 0}, {0, 0, 1})), "Far");
    world.findByName("Far")->destroyNow();
    EXPECT_EQ(nameOf(physics.raycast({0, 0, 0}, {0, 0, 1})), "nothing");
}

TEST_F(Casts, OverlapSphereFindsWhatTouchesTheBallOnTheGivenLayers) {
    world.build("Ball", [](scene::Object& object) {
        object.setPosition({3, 0, 5});
        object.add<SphereCollider>(0.5f);
    });
    const auto names = [&](Vec3 centre, float radius, CastFilter filter) {
        std::vector<std::string> found;
        for (const Collider* collider : physics.overlapSphere(centre, radius, filter))
            found.push_back(collider->object().name());
        return found;
    };
    // The ball spans x 0.5 to 2.5. Near ends at 1 and Ball begins at exactly 2.5, so a bare touch
    // counts.
    EXPECT_THAT(names({1.5f, 0, 5}, 1, {}), UnorderedElementsAre("Near", "Ball"));
    EXPECT_THAT(names({1.5f, 0, 5}, 1, {.layers = scene::layerMask(3)}), UnorderedElementsAre("Near"));
    EXPECT_THAT(names({0, 0, 2}, 0.5f, {}), testing::IsEmpty());
    EXPECT_THAT(names({0, 0, 2}, 0.5f, {.triggers = Triggers::Hit}), UnorderedElementsAre("Trigger"));
    EXPECT_FALSE(physics.checkSphere({0, 5, 0}, 1));
    EXPECT_TRUE(physics.checkSphere({0, 1.2f, 5}, 0.5f));
}

TEST_F(Casts, MeetMeshesAndGiveTheMiddleOfWhatTheyMet) {
    // A square of two triangles, 4 m wide, standing across the cast at z 3, scaled to twice its size.
    auto square = std::make_shared<CollisionMesh>(
        CollisionMesh{{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3}});
    scene::Object& mesh = world.build("Mesh", [&](scene::Object& object) {
        object.setPosition({0, 0, 3});
        object.setLocalScale({2, 2, 2});
        object.add<MeshCollider>(square);
    });
    // At 1.5 the ray is outside the unscaled square and beyond the edges of the other boxes, so it
    // meets the mesh by its scale alone. It also runs through the diagonal that both triangles
    // share.
    const std::optional<Hit> hit = physics.raycast({1.5f, 1.5f, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->object(), &mesh);
    EXPECT_NEAR(hit->distance, 3, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->collider->bounds().centre(), Vec3(0, 0, 3)), 0, 0.1f);
    EXPECT_FALSE(physics.raycast({2.5f, 0, 0}, {0, 0, 1}, 4));

    // On a body it falls as the hull of its points.
    mesh.add<RigidBody>();
    wait(0.5f);
    EXPECT_LT(mesh.position().y, -0.5f);

    // One point is given but the triangle names points 0, 1 and 2, so setting this mesh must log
    // an error.
    mesh.get<MeshCollider>()->setMesh(std::make_shared<CollisionMesh>(CollisionMesh{{{0, 0, 0}}, {0, 1, 2}}));
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre("Mesh has a mesh collider whose triangles name missing points"));
}

} // namespace
} // namespace physics
