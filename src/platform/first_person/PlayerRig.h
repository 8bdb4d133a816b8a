#pragma once

#include "platform/scene/Object.h"

// Puts the first-person player together on an object: hub, input relay, keys and mouse, motor with its capsule, the
// footsteps, the view (root > "FirstPerson" > "FPCamera", the world's camera and the scene's ears) with the view-model
// camera that draws only the weapon layer over the world, the weapon holder with its selector, and the inventory. The
// game adds its own parts to what this returns, then puts weapons under `weapons`.
//
//     auto rig = first_person::PlayerRig::build(world.create("AdvancedPlayerMobile"));
//     rig.weapons->addChild("Knife").add<first_person::WeaponViewModel>();
namespace first_person {

class PlayerCamera;
class PlayerEventHub;
class PlayerMotor;

struct PlayerRig {
    PlayerEventHub* hub = nullptr;
    PlayerMotor* motor = nullptr;
    PlayerCamera* camera = nullptr;
    scene::Object* view = nullptr;    // The camera's object.
    scene::Object* weapons = nullptr; // The selector's object, under the view.

    static PlayerRig build(scene::Object& root);
};

} // namespace first_person
