/*
 * Drives a character capsule across a ground whose top is at y = 0 and checks where it ends up and
 * what it reports touching. The tests place obstacles, build a walker and let `walk` push it frame
 * by frame, feeding the grounded state back into the fall speed. Where a walk is repeated, the
 * walker is destroyed first so that the next one does not run into it.
 */
#include "platform/physics/CharacterCapsule.h"
#include "platform/physics/PhysicsTest.h"

namespace physics {
namespace {

// A character that walks as a motor would: a steady walk and gravity, once a frame.
class Characters : public PhysicsTest {
protected:
    Characters() { ground(); }

    CharacterCapsule& character(Vec3 feet) {
        scene::Object& object = world.build("Player", [&](scene::Object& player) {
            player.setPosition(feet);
            // The centre sits at half the height, 0.9 of 1.8, so the object's position is the
            // point between the feet and a standing character has y = 0.
            player.add<CharacterCapsule>(CharacterCapsule::Shape{.radius = 0.4f, .height = 1.8f})
                .setCenter({0, 0.9f, 0});
        });
        return *object.get<CharacterCapsule>();
    }

    // Walks for the time at the frame rate, calling `look` after each frame.
    template <class Look>
    void walk(CharacterCapsule& walker, Vec3 velocity, float seconds, float fps, Look look) {
        float fall = 0;
        // Rounding keeps a product that lands just under a whole number from losing a frame.
        for (int frame = 0; frame < static_cast<int>(std::round(seconds * fps)); ++frame) {
            runFrames(1, 1 / fps);
            // On the ground a steady 1 m/s downwards keeps the capsule pressed to it. In the air
            // the speed grows from there by 9.81 / fps a frame.
            fall = walker.isGrounded() ? 1 : fall + 9.81f / fps;
            walker.move((velocity - Vec3{0, fall, 0}) / fps);
            look();
        }
    }
};

TEST_F(Characters, SlideAlongAWallWithoutEnteringIt) {
    box("Wall", {0, 1, 3}, {20, 2, 1});
    for (const float fps : {30.0f, 60.0f}) {
        SCOPED_TRACE(fps);
        CharacterCapsule& walker = character({0, 0, 0});
        bool touched = false;
        walk(walker, Vec3{3, 0, 3}, 2, fps, [&] {
            // The wall's face is at 3 - 0.5 = 2.5 and the radius is 0.4, so the centre should stop
            // at 2.1.
            EXPECT_LT(walker.object().position().z, 2.5f - 0.4f + 0.01f);
            touched |= (walker.collisionFlags() & kCollidedSides) != 0;
            EXPECT_TRUE(walker.isGrounded());
        });
        EXPECT_TRUE(touched);
        EXPECT_NEAR(walker.object().position().z, 2.1f, 0.02f);
        EXPECT_GT(walker.object().position().x, 5);
        EXPECT_NEAR(walker.object().position().y, 0, 0.02f);
        walker.object().destroyNow();
    }
}

TEST_F(Characters, ClimbAStepSmoothlyAndStayOnTop) {
    box("Step", {0, 0.125f, 8}, {10, 0.25f, 10});
    for (const float fps : {30.0f, 60.0f}) {
        SCOPED_TRACE(fps);
        CharacterCapsule& walker = character({0, 0, 0});
        float lowest = 0;
        float last = 0;
        walk(walker, Vec3{0, 0, 4}, 2, fps, [&] {
            const float y = walker.object().position().y;
            EXPECT_GE(y, last - 0.01f) << "it dipped at z " << walker.object().position().z;
            EXPECT_TRUE(walker.isGrounded());
            lowest = std::min(lowest, y);
            last = y;
        });
        EXPECT_GT(walker.object().position().z, 5);
        EXPECT_NEAR(walker.object().position().y, 0.25f, 0.02f);
        EXPECT_GT(lowest, -0.01f);
        walker.object().destroyNow();
    }
}

TEST_F(Characters, StopAtAStepTallerThanTheOffsetAndOnSteepSlopes) {
    box("Ledge", {0, 0.3f, 5}, {10, 0.6f, 4});
    scene::Object& ramp = box("Ramp", {-10, 0, 5}, {4, 0.2f, 12});
    // The turn lifts the far end to a slope of 60 degrees. The capsule's lower round end, centred
    // at y 0.4, touches its face at z = 5 - 0.3 / sin 60, about 4.65.
    ramp.setEulerAngles({-60, 0, 0});
    // Where the capsule's round end touches the ledge's face and the foot of the ramp.
    for (const auto& [x, stop] : {std::pair{0.0f, 2.6f}, std::pair{-10.0f, 4.66f}}) {
        SCOPED_TRACE(x);
        CharacterCapsule& walker = character({x, 0, 0});
        walk(walker, Vec3{0, 0, 4}, 2, 60, [] {});
        EXPECT_LT(walker.object().position().y, 0.05f);
        EXPECT_NEAR(walker.object().position().z, stop, 0.02f);
        walker.object().destroyNow();
    }
}

TEST_F(Characters, FallLandAndBumpTheCeiling) {
    box("Ceiling", {0, 3, 0}, {4, 0.2f, 4});
    CharacterCapsule& walker = character({5, 2, 0});
    walk(walker, {}, 1, 60, [] {});
    EXPECT_TRUE(walker.isGrounded());
    EXPECT_NEAR(walker.object().position().y, 0, 0.02f);

    walker.object().setPosition({0, 0, 0});
    runFrames(1);
    // The head starts at 1.8 under a ceiling at 2.9, so 1.1 of the 2 m is possible. The flags must
    // name the ceiling and nothing else.
    EXPECT_EQ(walker.move({0, 2, 0}), kCollidedAbove);
    EXPECT_NEAR(walker.object().position().y, 2.9f - 1.8f, 0.02f);
}

TEST_F(Characters, AreMetByCastsAndCanIgnoreTheirOwnHitZones) {
    CharacterCapsule& walker = character({0, 0, 0});
    scene::Object& zone = box("Head", {0, 1.6f, 0.3f}, {0.3f, 0.3f, 0.3f});
    zone.setParent(&walker.object());
    walk(walker, {}, 0.2f, 60, [] {});
    // The box is a child and moves along with the capsule it overlaps, so a push does not part
    // them and the drift goes on.
    EXPECT_LT(walker.object().position().z, -0.05f) << "its own head pushes it away";

    walker.object().setPosition({});
    physics.ignoreCollision(walker, *zone.get<Collider>());
    walk(walker, Vec3{0, 0, 2}, 0.5f, 60, [] {});
    EXPECT_NEAR(walker.object().position().z, 1, 0.05f);

    const std::optional<Hit> hit = physics.raycast({0, 1, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->object(), &walker.object());
    EXPECT_NEAR(hit->distance, 5 + 1 - 0.4f, 0.01f);
}

} // namespace
} // namespace physics
