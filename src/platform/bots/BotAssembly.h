#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

#include <functional>
#include <string>

namespace bots {

class BotBrain;

// What makes one bot differ from another when it is put together.
struct BotAssembly {
    // The tag of the bot's side, put on its root, and the tag of the side it hunts; the scene names both.
    std::string teamTag;
    std::string enemyTag;
    // The name of the gun's object, by which the scene finds it again.
    std::string gunName = "Gun";
    core::Color uniform = core::Color::fromHex(0x00AEFF);
    core::Color gear = core::Color::fromHex(0x2B3440);
    int difficulty = 2;
    int hitZoneLayer = 9; // Shots and the line-of-fire test meet the hit zones here.
    int ragdollLayer = 10;
    scene::LayerMask mapLayers = scene::layerMask(0);
    // Builds the bot's body in place of the stand-in "Model" and "HealthManager": a `BotModel` somewhere below the
    // root and, as the root's child "HealthManager", a `BotHealth` over its hit zones. Called before the senses'
    // and the brain's users look for them.
    std::function<void(scene::Object& root)> body;
};

// Puts a bot together on an empty root object, with a stand-in body until the soldier model arrives: capsule limbs
// on a small skeleton, plainly a stand-in. The root gets the team's tag and, in this order, the children
//
//     "Senses"            its first child "Ears" carries BotHearing; "Eyes" carries BotVision
//     "Model"             BotModel and the Animator, over the skeleton "Hips", "Spine", "Chest", "Head", the arms
//                         and the legs
//     "HealthManager"     BotHealth, over the hit zones "Head", "Body" and "Legs", which follow the bones
//     `gunName`           BotWeapon and its audio source, over the muzzle and one stand-in model per gun
//
// and on itself BotBrain, BotMotor, NavAgent, BotCover, BotAudio and an audio source.
BotBrain& assembleBot(scene::Object& root, const BotAssembly& assembly);

// The stand-in gun models, in the order of the bots' weapon table: pistols, then sub-machine guns, rifles and the
// two long guns.
inline constexpr int kStandInGuns = 12;

} // namespace bots
