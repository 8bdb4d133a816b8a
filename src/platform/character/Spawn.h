#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Strings.h"

#include <optional>
#include <string_view>

namespace animation {
class Animator;
}

namespace scene {
class Object;
class World;
} // namespace scene

// Puts a finished soldier of a side into the world:
//
//     auto soldier = character::spawn(world, side, &botRoot);
//     soldier->animator.setFloat("Forward", 0.6f);
//     soldier->soldier.hold(gun, grip, support, magazine);
//     soldier->bones.at("Head");   // for head look and the death camera
//
// The tree is
//
//     <side>                    the root, at the parent's origin
//       Body                    the skinned mesh, the animator and the `Soldier`
//         Hips ... Head         the skeleton; the hands' grips and the weapon hold are among its bones
//         Shadow                the soft blob under the feet
//       HealthManager           one hit zone a limb, each a trigger capsule that follows its bone
//
// The root's tag and the zones' layer are the caller's to set.
namespace character {

class Soldier;

inline constexpr std::string_view kBodyController = "animations/soldier/body.json";
inline constexpr std::string_view kStageController = "animations/soldier/stage.json";

struct SpawnOptions {
    std::string_view controller = kBodyController;
    bool hitZones = true;
    int ragdollLayer = 0;
};

struct SpawnedSoldier {
    scene::Object& root;
    scene::Object& body;
    animation::Animator& animator;
    Soldier& soldier;
    core::StringMap<core::Handle<scene::Object>> bones;
};

// Nothing, with the fault logged, for a side without a sound character file.
std::optional<SpawnedSoldier> spawn(scene::World& world, std::string_view side, scene::Object* parent = nullptr,
                                    const SpawnOptions& options = {});

} // namespace character
