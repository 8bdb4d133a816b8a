/*
 * Sets up the scene that the first-person tests share and gives them helpers to place boxes, spawn
 * the player and walk it for a given time. A test spawns a player, which fills the rig, and then
 * drives it through the rig's hub frame by frame.
 */
#pragma once

#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerInputRelay.h"
#include "platform/first_person/PlayerMotor.h"
#include "platform/first_person/PlayerRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Graphics.h"
#include "support/UiTest.h"

namespace first_person {

// A world with a screen, the UI, physics, a floor and the player standing on it.
class FirstPersonTest : public support::UiTest {
protected:
    // One metre thick and centred at -0.5, so its top is at y = 0, where spawn() puts the feet by
    // default.
    FirstPersonTest() { box3("Floor", {0, -0.5f, 0}, {60, 1, 60}); }

    scene::Object& box3(std::string_view name, core::Vec3 centre, core::Vec3 size, core::Vec3 euler = {}) {
        return world.build(name, [&](scene::Object& object) {
            object.setPosition(centre);
            object.setEulerAngles(euler);
            object.add<physics::BoxCollider>(size);
        });
    }

    // Overwrites the rig, which therefore refers to the latest player only. Destroy the previous
    // one first, while the rig still leads to it.
    PlayerRig& spawn(core::Vec3 feet = {}) {
        scene::Object& player = world.build("Player", [&](scene::Object& root) {
            root.setPosition(feet);
            rig = PlayerRig::build(root);
        });
        (void)player;
        return rig;
    }

    // Frames at the rate, with the stick held as given.
    void walk(core::Vec2 stick, float seconds, float fps) {
        // Rounded, so that a product a hair under a whole number does not lose a frame: 0.2 s at
        // 30 fps is 6 frames.
        for (int frame = 0; frame < static_cast<int>(std::round(seconds * fps)); ++frame) {
            rig.hub->InputMoveVector.set(stick);
            runFrames(1, 1 / fps);
        }
    }

    // These members are initialised before the constructor's body runs, so the physics system is
    // in the world when the floor's collider is added.
    render::Graphics& graphics = world.addSystem<render::Graphics>();
    physics::PhysicsWorld& physics = world.addSystem<physics::PhysicsWorld>(world);
    PlayerRig rig;
};

} // namespace first_person
