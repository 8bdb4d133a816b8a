/*
 * Runs behaviours that turn, remove or break up objects over game time, in a world with graphics,
 * animation and physics. Tests step time with runFrames and wait, so what a check expects depends
 * on the sum of all waits before it. The breaking deck is the longest such chain: its rings are
 * watched from whole to loose to sunk or afloat.
 */
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/level/FacingCamera.h"
#include "platform/level/PropObjects.h"
#include "platform/level/RemoveObject_RoutineTime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "support/WorldTest.h"

namespace level {
namespace {

class MovingProps : public support::WorldTest {
protected:
    MovingProps() {
        world.addSystem<render::Graphics>();
        world.addSystem<animation::AnimationSystem>();
        world.addSystem<physics::PhysicsWorld>(world);
        // Fills every slot with a material of its own, since addBreakingGround is handed the whole
        // set and not just the one for its surface.
        for (render::MaterialPtr& material : materials)
            material = std::make_shared<render::Material>();
    }

    SurfaceMaterials materials;
};

// The sign turns about the upright axis only, its forward running from the eye to it, wherever the eye stands; its
// animator waits out the delay.
TEST_F(MovingProps, ASignFacesTheMainCameraLevelAndWakesItsAnimatorAfterItsDelay) {
    scene::Object& eye = world.create("Eye");
    // The sign is given no reference to the eye; the tag is what marks this camera as the main
    // one.
    eye.setTag(render::kMainCameraTag);
    eye.add<render::Camera>();
    scene::Object& sign = world.create("Sign");
    sign.setPosition({0, 5, 0});
    auto& animator = sign.add<animation::Animator>();
    sign.addConfigured<FacingCamera>([](FacingCamera& facing) { facing.Delay = 2; });
    for (const core::Vec3& at : {core::Vec3{0, 1.7f, -8}, core::Vec3{6, 1.7f, 0}, core::Vec3{-3, 9, 4}}) {
        eye.setPosition(at);
        runFrames(1);
        // The sign stands at x = z = 0, so the way from eye to sign is the negated position with
        // its height dropped. The eye is placed both below and above the sign to expose any tilt:
        // tilting along the line from the first eye would give a dot product of about 0.92 instead
        // of 1.
        const core::Vec3 level = glm::normalize(core::Vec3{-at.x, 0, -at.z});
        EXPECT_NEAR(glm::dot(sign.forward(), level), 1, 1e-4f) << at.x << " " << at.z;
    }
    EXPECT_FALSE(animator.isEnabled());
    wait(2.1f);
    EXPECT_TRUE(animator.isEnabled());
}

TEST_F(MovingProps, AnObjectRemovesItselfOnceItsSecondsAreOver) {
    scene::Object& splash = world.create("Splash");
    splash.addConfigured<RemoveObject_RoutineTime>(
        [](RemoveObject_RoutineTime& removal) { removal.secondsToWait = 3; });
    // The two waits bracket the 3 seconds: still there at 2.9, gone at 3.1.
    wait(2.9f);
    EXPECT_EQ(world.findByName("Splash"), &splash);
    wait(0.2f);
    EXPECT_EQ(world.findByName("Splash"), nullptr);
}

// A deck of three rings: the outer ring comes loose at 15 s, leaves the merged meshes, sinks against the tank's wall
// and is gone at its floor; the middle ring follows at 30 s and floats with its top just above the water; the
// middle piece waits for 45 s.
TEST_F(MovingProps, BreakingGroundLetsItsRingsGoFromTheOutsideAndTheirPiecesFloatOrSink) {
    const Feature deck{.kind = Feature::Kind::BreakingGround,
                       .position = {0, 0.8f, 0},
                       .size = 2.3f,
                       .surface = Surface::Planks,
                       .rings = 3,
                       .depth = 0.3f};
    scene::Object& parent = world.create("Effects");
    addBreakingGround(parent, deck, materials);
    std::vector<std::vector<scene::Object*>> rings;
    for (int ring = 0; ring < 3; ++ring) {
        scene::Object* outline = world.findByName(fmt::format("Outline {}", ring));
        ASSERT_NE(outline, nullptr);
        rings.emplace_back(outline->children().begin(), outline->children().end());
    }
    // Outlines are numbered from the inside: 0 is the single middle piece and 2 the outer ring.
    // They come loose in the opposite order, highest number first.
    ASSERT_EQ(rings[0].size(), 1u);
    ASSERT_EQ(rings[1].size(), 6u);
    ASSERT_EQ(rings[2].size(), 8u);
    const auto loose = [](const scene::Object* piece) { return piece->get<physics::RigidBody>() != nullptr; };
    const auto unmoving = [](const scene::Object* piece) { return piece->get<render::MeshRenderer>()->isStatic(); };
    runFrames(1);
    for (const auto& ring : rings)
        EXPECT_TRUE(std::ranges::all_of(ring, unmoving));

    wait(15.1f);
    // Pieces are destroyed while the test runs, which would leave the raw pointers in rings
    // dangling. A handle reads as null instead, so it must be taken while the piece still exists.
    const core::Handle<scene::Object> outer{rings[2].front()};
    const core::Handle<scene::Object> middle{rings[1].front()};
    ASSERT_NE(outer.get(), nullptr);
    EXPECT_TRUE(loose(outer.get()));
    EXPECT_FALSE(unmoving(outer.get())) << "a loose piece moves, so it leaves the merged meshes";
    EXPECT_TRUE(std::ranges::none_of(rings[1], loose));
    EXPECT_TRUE(std::ranges::all_of(rings[1], unmoving));
    std::vector<core::Handle<scene::Object>> outerRing(rings[2].begin(), rings[2].end());
    wait(0.8f);
    // Only the first outer piece was checked at 15.1 s; by 15.9 s each one must be loose or
    // already gone, which is why an empty handle passes.
    EXPECT_TRUE(std::ranges::all_of(outerRing, [&](const auto& piece) { return !piece || loose(piece.get()); }));

    // Brings the total to 35.9 s, past the second break at 30 and short of the third at 45. The
    // middle piece is therefore still in place, and its raw pointer can be used.
    wait(20);
    EXPECT_EQ(outer.get(), nullptr) << "sunk against the wall and gone at the floor";
    ASSERT_NE(middle.get(), nullptr);
    EXPECT_TRUE(loose(middle.get()));
    EXPECT_FALSE(loose(rings[0].front()));
    wait(10);
    // The position is the piece's centre, so an offset is added to reach its top. The water line
    // of 0.5 matches the deck's height of 0.8 less its depth of 0.3; the tolerance accepts tops
    // from 0.47 to 0.59, leaving room for bobbing.
    const float top = middle->position().y + 0.06f;
    EXPECT_NEAR(top, 0.5f + 0.03f, 0.06f) << "floats with its top just above the water";
}

} // namespace
} // namespace level
