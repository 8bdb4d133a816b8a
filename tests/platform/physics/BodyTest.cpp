/*
 * Lets crates fall, pushes them and moves them by code in a small physics world, then compares
 * positions and velocities with values worked out by hand. A test places its boxes and bodies
 * first, runs frames so that steps take place, and reads the results afterwards. Contacts are
 * observed through a journal on the floor that notes who came, how fast and who left.
 */
#include "platform/physics/CollisionListener.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/physics/SphereCollider.h"

namespace physics {
namespace {

// Keeps names instead of references, so the entries can still be read after the other object is
// destroyed.
struct CollisionJournal final : scene::Behaviour, CollisionListener {
    void onCollisionEnter(const Collision& collision) override {
        entered.push_back(collision.other.object().name());
        speeds.push_back(glm::length(collision.relativeVelocity));
    }
    void onCollisionExit(Collider& other) override { left.push_back(other.object().name()); }

    std::vector<std::string> entered;
    std::vector<float> speeds;
    std::vector<std::string> left;
};

class Bodies : public PhysicsTest {
protected:
    scene::Object& crate(Vec3 position, float mass = 2) {
        return world.build("Crate", [&](scene::Object& object) {
            object.setPosition(position);
            object.add<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f});
            object.add<RigidBody>(mass);
        });
    }
};

TEST_F(Bodies, AFallingBodyLandsOnTheBoxReportsTheImpactOnceAndSleeps) {
    scene::Object& floor = box("Floor", {0, 0, 0}, {4, 1, 4});
    auto& heard = floor.add<CollisionJournal>();
    scene::Object& body = crate({0, 5.25f, 0});
    wait(3);

    // The floor's top is at 1 / 2 = 0.5 and the crate's half height is 0.25, so it rests at 0.75.
    // From 5.25 that is a fall of 4.5 m, with an impact at about 9.4 m/s.
    EXPECT_NEAR(body.position().y, 0.75f, 0.02f);
    EXPECT_NEAR(body.position().x, 0, 1e-3f);
    EXPECT_LT(glm::length(body.get<RigidBody>()->velocity()), 0.05f);
    EXPECT_TRUE(body.get<RigidBody>()->isSleeping());
    ASSERT_EQ(heard.entered, std::vector<std::string>{"Crate"});
    // Falling 4.5 m gives sqrt(2 g h).
    EXPECT_NEAR(heard.speeds[0], std::sqrt(2 * 9.81f * 4.5f), 0.4f);

    body.destroyNow();
    EXPECT_EQ(heard.left, std::vector<std::string>{"Crate"});
    EXPECT_EQ(physics.bodyCount(), 0u);
}

TEST_F(Bodies, PushesChangeVelocityByTheirMode) {
    physics.setGravity({});
    struct Case {
        ForceMode mode;
        Vec3 push;
        Vec3 velocity; // For a body of 2 kg, after one step.
    };
    // An impulse is divided by the mass, 4 / 2 = 2, and a velocity change is not. Force and
    // acceleration act for the length of one step, and only force is divided by the mass.
    const std::vector<Case> cases = {
        {ForceMode::Impulse, {4, 0, 0}, {2, 0, 0}},
        {ForceMode::VelocityChange, {4, 0, 0}, {4, 0, 0}},
        {ForceMode::Force, {100, 0, 0}, {100 / 2.0f * scene::kPhysicsStep, 0, 0}},
        {ForceMode::Acceleration, {0, 50, 0}, {0, 50 * scene::kPhysicsStep, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        scene::Object& body = crate({0, 10, 0});
        body.get<RigidBody>()->addForce(test.push, test.mode);
        runFrames(1, scene::kPhysicsStep);
        EXPECT_NEAR(glm::distance(body.get<RigidBody>()->velocity(), test.velocity), 0, 1e-3f);
        body.destroyNow();
    }
}

TEST_F(Bodies, APushOffTheCentreSpinsAndAnExplosionFadesWithDistance) {
    physics.setGravity({});
    RigidBody& spun = *crate({0, 10, 0}).get<RigidBody>();
    spun.addForceAtPosition({0, 0, 1}, {0.25f, 10, 0}, ForceMode::Impulse);
    EXPECT_GT(glm::length(spun.angularVelocity()), 10);

    RigidBody& near = *crate({2, 0, 0}).get<RigidBody>();
    RigidBody& far = *crate({6, 0, 0}).get<RigidBody>();
    RigidBody& outside = *crate({0, 0, 9}).get<RigidBody>();
    // The push fades in a straight line to nothing at the radius of 8: at 2 m, 1 - 2 / 8 = 0.75
    // remains and gives 80 * 0.75 / 2 = 30 m/s; at 6 m, 0.25 gives 10; at 9 m there is none.
    for (RigidBody* body : {&near, &far, &outside})
        body->addExplosionForce(80, {0, 0, 0}, 8, 0, ForceMode::Impulse);
    EXPECT_NEAR(near.velocity().x, 80 * 0.75f / 2, 1e-3f);
    EXPECT_NEAR(far.velocity().x, 80 * 0.25f / 2, 1e-3f);
    EXPECT_EQ(outside.velocity(), Vec3{});
}

TEST_F(Bodies, AKinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    ground();
    scene::Object& pusher = crate({-2, 0.25f, 0});
    RigidBody& kinematic = *pusher.get<RigidBody>();
    kinematic.setKinematic(true);
    // A kinematic body has to ignore forces; the unchanged height below shows it.
    kinematic.addForce({0, 1000, 0}, ForceMode::Impulse);
    scene::Object& pushed = crate({0, 0.25f, 0});
    wait(0.5f);

    for (int frame = 0; frame < 60; ++frame) {
        // Sixty moves of 2 / 60 take the pusher from -2 to 0. Two half widths of 0.25 keep the
        // centres 0.5 apart, so the other crate must end up near 0.5 or beyond.
        pusher.setPosition(pusher.position() + Vec3{2.0f / 60, 0, 0});
        runFrames(1);
    }
    EXPECT_NEAR(pusher.position().y, 0.25f, 1e-4f);
    EXPECT_GT(pushed.position().x, 0.4f);
    // Frames and steps do not line up, so a step sees one or two frames of motion.
    EXPECT_GT(kinematic.velocity().x, 1.5f);
    EXPECT_LT(kinematic.velocity().x, 3.5f);

    // Switched to dynamic, it falls as any other.
    pusher.setPosition({0, 3, 5});
    // One frame while still kinematic brings the body to the new place before gravity takes over.
    runFrames(1);
    kinematic.setKinematic(false);
    wait(1.5f);
    EXPECT_NEAR(pusher.position().y, 0.25f, 0.02f);
}

TEST_F(Bodies, ABodyAddedWhileRunningOrMovedByCodeStartsThere) {
    ground();
    scene::Object& thrown = box("Gun", {0, 1, 0}, {0.6f, 0.2f, 0.1f});
    runFrames(2);
    RigidBody& body = thrown.add<RigidBody>(1.5f);
    body.addForce({0, 0, 8}, ForceMode::Impulse);
    wait(1);
    EXPECT_GT(thrown.position().z, 1);
    EXPECT_LT(thrown.position().y, 0.2f);

    thrown.setPosition({5, 2, 5});
    body.setVelocity({});
    runFrames(1);
    EXPECT_NEAR(glm::distance(thrown.position(), Vec3(5, 2, 5)), 0, 0.05f);
    EXPECT_NEAR(glm::distance(body.position(), Vec3(5, 2, 5)), 0, 0.05f);
}

TEST_F(Bodies, DrawnMotionIsBlendedBetweenStepsAtAnyFrameRate) {
    physics.setGravity({});
    for (const float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        scene::Object& body = crate({0, 0, 0});
        body.get<RigidBody>()->setVelocity({3, 0, 0});
        runFrames(5, 1 / fps);
        float last = body.position().x;
        for (int frame = 0; frame < 40; ++frame) {
            runFrames(1, 1 / fps);
            // A frame need not hold exactly one step, so without blending the crate would move by
            // whole steps at a time. At 30 fps each frame must move it 3 / 30 = 0.1 m.
            EXPECT_NEAR(body.position().x - last, 3 / fps, 1e-3f);
            last = body.position().x;
        }
        body.get<RigidBody>()->setInterpolate(false);
        runFrames(1, 1 / fps);
        EXPECT_NEAR(body.position().x, body.get<RigidBody>()->position().x, 1e-5f);
        body.destroyNow();
    }
}

TEST_F(Bodies, LayersThatDoNotCollidePassThrough) {
    box("Floor", {0, 0, 0}, {4, 1, 4}, 5);
    // Only this pair of layers is switched off, so the crate left on its default layer still
    // lands, one metre to the side.
    physics.setLayersCollide(5, 6, false);
    scene::Object& ghost = crate({0, 3, 0});
    ghost.setLayer(6);
    scene::Object& solid = crate({1, 3, 0});
    wait(1.5f);
    EXPECT_LT(ghost.position().y, -1);
    EXPECT_NEAR(solid.position().y, 0.75f, 0.02f);
}

} // namespace
} // namespace physics
