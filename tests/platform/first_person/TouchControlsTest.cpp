/*
 * Drives the player with simulated fingers on a stick, a look pad and a fire button, then covers
 * thrown grenades and the choice of a spawn place in the same world. Touches go in through the
 * input, frames run, and the result is read from the rig's hub or the input registry. Each test
 * starts with a spawned player and the three controls already on the canvas.
 */
#include "combat/touch/TouchPadScrollRectController.h"
#include "combat/touch/zr_UITouchButton_modified.h"
#include "platform/first_person/ExplosionDamage.h"
#include "platform/first_person/FirstPersonTest.h"
#include "platform/first_person/InputRegistry.h"
#include "platform/first_person/SpawnMarker.h"
#include "platform/first_person/SpawnPlacement.h"
#include "platform/first_person/ThrownGrenade.h"
#include "platform/first_person/TouchLookArea.h"
#include "platform/first_person/TouchMoveStick.h"
#include "platform/first_person/TouchUiManager.h"

namespace first_person {
namespace {

class TouchControls : public FirstPersonTest {
protected:
    TouchControls() {
        spawn();
        canvas->add<TouchUiManager>();
        auto& stickObject = box("Stick", {{0, 0}, {400, 400}});
        stickObject.add<ui::Image>();
        stick = &stickObject.add<TouchMoveStick>();
        auto& padObject = box("Pad", {{600, 0}, {1280, 720}});
        padObject.add<ui::Image>();
        // The right side of an assignment is evaluated first, so the look area is added before the
        // controller that points to it.
        padObject.add<combat::TouchPadScrollRectController>().zr_UITouchLookInst = &padObject.add<TouchLookArea>();
        // Lies within the pad's rectangle and is added after it; a finger at {1150, 150} is over
        // both and has to work the button.
        auto& fireObject = box("Fire", {{1100, 100}, {1200, 200}});
        fireObject.add<ui::Image>();
        fireObject.add<combat::zr_UITouchButton_modified>().Event =
            combat::zr_UITouchButton_modified::zr_UIButtonState::OnHold;
        runFrames(1);
    }
    TouchMoveStick* stick = nullptr;
};

TEST_F(TouchControls, ThreeFingersWorkTogetherAndEachLetsGoOnItsOwn) {
    down(1, {200, 200});
    // The stick's box is centred on {200, 200}, so this pushes 90 units straight up.
    move(1, {200, 290});
    down(2, {800, 400});
    down(3, {1150, 150});
    // The pad's first step takes hold of it; from then on each step turns the view in its own frame.
    input.fingerMoved(2, {830, 400});
    runFrames(1);
    const float yawBefore = rig.hub->Rotation.get().y;
    input.fingerMoved(2, {890, 400});
    runFrames(1);
    EXPECT_GT(rig.hub->Rotation.get().y, yawBefore + 5) << "the view turned in the frame the touch arrived";
    EXPECT_GT(rig.hub->InputMoveVector.get().y, 0.5f);
    EXPECT_TRUE(rig.hub->Attack.isActive());

    // Lifted in a different order than they went down: the attack ends while the stick, still held
    // by finger 1, keeps its value.
    up(3);
    EXPECT_FALSE(rig.hub->Attack.isActive());
    EXPECT_GT(rig.hub->InputMoveVector.get().y, 0.5f);
    up(1);
    EXPECT_EQ(rig.hub->InputMoveVector.get(), core::Vec2{});
    up(2);
    runFrames(1);
    EXPECT_EQ(world.find<TouchUiManager>()->heldCount(), 0);
}

TEST_F(TouchControls, LosingFocusLeavesNothingHeld) {
    down(1, {200, 200});
    move(1, {200, 290});
    down(3, {1150, 150});
    ASSERT_TRUE(rig.hub->Attack.isActive());
    application.setFocus(false);
    // No finger is lifted in this test, so losing focus and this call are all that can let go of
    // the stick and the button.
    input.releaseAll();
    runFrames(2);
    EXPECT_EQ(world.find<TouchUiManager>()->heldCount(), 0);
    EXPECT_FALSE(rig.hub->Attack.isActive());
    EXPECT_EQ(rig.hub->InputMoveVector.get(), core::Vec2{});
}

TEST_F(TouchControls, KeysAndTouchGiveTheSameInput) {
    auto& registry = InputRegistry::of(world);
    down(1, {200, 200});
    // Twice the radius is well past the rim, so the stick gives its full value, the one to compare
    // with a key that is simply down.
    move(1, {200, 200 + stick->radius * 2});
    down(3, {1150, 150});
    // Kept as a copy, since the frames below change what the registry reports.
    const PlayerInput touched = registry.frame();
    EXPECT_TRUE(registry.anyState("Attack"));
    up(1);
    up(3);
    // Lets the touches fade out of the registry first, so that what is read next comes from the
    // keys alone.
    runFrames(1);
    EXPECT_FALSE(registry.anyState("Attack"));
    input.keyChanged(input::Key::W, true);
    input.keyChanged(input::Key::MouseLeft, true);
    runFrames(1);
    const PlayerInput keyed = registry.frame();
    EXPECT_EQ(touched.move, keyed.move);
    EXPECT_TRUE(registry.anyState("Attack"));
}

TEST_F(TouchControls, AGrenadeBouncesAndExplodesAfterItsFuse) {
    scene::Object& crate = box3("Crate", {3, 0.5f, 0}, {1, 1, 1});
    crate.add<physics::RigidBody>(5.0f);
    ThrownGrenade& grenade = ThrownGrenade::launch(world, {0, 1.5f, 0}, {0, -8, 0.5f});
    // The grenade destroys itself, after which the reference above dangles; the handle can still
    // be asked whether it is there.
    core::Handle<ThrownGrenade> alive{grenade};
    int exploded = 0;
    grenade.exploded.subscribe(&grenade, [&](scene::Object&) { ++exploded; });
    // It must have bounced but not gone off after these 60 frames, and be gone 120 frames later.
    runFrames(60);
    ASSERT_TRUE(alive);
    EXPECT_GE(alive->bounces(), 1);
    EXPECT_GT(alive->object().position().y, 0.03f) << "it lies on the floor, not in it";
    runFrames(120);
    EXPECT_FALSE(alive);
    EXPECT_EQ(exploded, 1);
    EXPECT_GT(glm::length(crate.get<physics::RigidBody>()->velocity()), 0.5f) << "the blast pushed the crate";
}

TEST_F(TouchControls, SpawnPlacementRefusesAnObstructedMarker) {
    for (const core::Vec3& at : {core::Vec3{10, 0, 10}, core::Vec3{-10, 0, 10}}) {
        world.build("Marker", [&](scene::Object& marker) {
            marker.setPosition(at);
            marker.setTag("Team_1_Spawn");
            marker.add<SpawnMarker>();
        });
    }
    // Two metres tall and centred at 1, so it stands on the floor right over the first marker.
    box3("Blocker", {10, 1, 10}, {1, 2, 1});
    runFrames(1);
    // A single pick could land on the free marker by luck, so it is repeated; the blocked one must
    // not come up once.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const auto placement = SpawnPlacement::pick(physics, "Team_1_Spawn", &rig.hub->object());
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->position, (core::Vec3{-10, 0, 10}));
    }
    // With both markers covered, the pick returns nothing rather than a blocked place. No frame
    // runs in between, so the new box has to count at once.
    box3("Blocker", {-10, 1, 10}, {1, 2, 1});
    EXPECT_FALSE(SpawnPlacement::pick(physics, "Team_1_Spawn", &rig.hub->object()));
    // Starts on the blocked marker and must shift itself to a place that passes the obstruction
    // test with the same 0.4.
    SpawnPlacement moved{{10, 0, 10}, {}};
    EXPECT_TRUE(moved.adjust(physics, 0.4f, 100, &rig.hub->object()));
    EXPECT_FALSE(moved.isObstructed(physics, 0.4f, &rig.hub->object()));
}

} // namespace
} // namespace first_person
