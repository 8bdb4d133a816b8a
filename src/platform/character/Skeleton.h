#pragma once

#include "platform/physics/Ragdoll.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Data;
}

// The bones that every soldier shares, as the text file assets/characters/Skeleton.json gives them.
//
// Model space is the game's: x right, y up, z forward (the way the soldier faces), in metres, the soles on y = 0. The
// rest pose is the bind pose: every bone's rotation is the identity there, so a bone's own axes are the model's, and
// its origin is its joint. The arms stand out sideways along x, so that their colliders lie along an axis.
//
// A file reads
//
//     {"bones": [{"name": "Hips", "at": [0, 1.0, 0], "ragdoll": {...}},
//                {"name": "Spine", "parent": "Hips", "at": [0, 1.1, 0], "tail": [0, 1.27, 0]},
//                {"name": "WeaponAim", "parent": "Spine1", "at": [0.1, 1.3, 0.2], "mount": true}],
//      "zones": [{"name": "HeadZone", "kind": "Head", "bone": "Head", "radius": 0.12, "height": 0.3,
//                 "center": [0, 0.1, 0]}]}
//
// A bone's tail is where its length ends (its first child's joint unless given); it decides how the skin follows it.
// A mount is a place that things hang from, such as the gun's hold and the hands' grips: it moves with its parent
// but bends no skin. A ragdoll row gives the limb's collider, mass and joint, as `physics::buildRagdoll` takes it.
namespace character {

struct Bone {
    std::string name;
    int parent = -1; // Always below the bone's own index; -1 for the root bone.
    core::Vec3 position;
    core::Vec3 tail;
    bool isMount = false;
};

// A part of the body that a shot can hit, such as the head or the left thigh: a capsule that follows a bone.
struct HitZone {
    enum class Kind { Head, Chest, Stomach, Arm, Leg };
    std::string name; // Unique; it holds the words of its bone, such as "Head", "Spine" or "LeftUpLeg".
    Kind kind = Kind::Chest;
    std::string bone;
    float radius = 0.1f;
    float height = 0.3f;
    physics::Axis axis = physics::Axis::Y;
    core::Vec3 center; // In the bone's space.
};

class Skeleton {
public:
    // Faults are logged with the file and the field; a faulty file gives nothing.
    static std::optional<Skeleton> read(const core::Data& data);

    // Read once.
    static const Skeleton* load(std::string_view path = kDefaultPath);
    static constexpr std::string_view kDefaultPath = "characters/Skeleton.json";

    const std::vector<Bone>& bones() const { return bones_; }
    int find(std::string_view name) const;
    const Bone& bone(std::string_view name) const; // The bone must exist.

    // The bones that bend the skin, in the order of the skinned mesh's bone list.
    const std::vector<int>& skinned() const { return skinned_; }

    // Each row names a bone of this skeleton.
    const std::vector<physics::RagdollBone>& ragdoll() const { return ragdoll_; }
    const std::vector<HitZone>& zones() const { return zones_; }

    // The length from the bone's joint to its tail, and its rest direction.
    float length(int bone) const;
    core::Vec3 direction(int bone) const;

private:
    std::vector<Bone> bones_;
    std::vector<int> skinned_;
    std::vector<physics::RagdollBone> ragdoll_;
    std::vector<HitZone> zones_;
};

} // namespace character
