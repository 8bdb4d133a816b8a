#pragma once

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"

#include <span>
#include <string>

namespace physics {

// One limb of a ragdoll: its shape, its weight and how it hangs from its parent, as a table row.
struct RagdollBone {
    enum class Shape { Capsule, Box, Sphere };

    std::string name;   // An object at or below the ragdoll's root.
    std::string parent; // The bone it hangs from; empty for the one that carries the rest, such as the hips.
    Shape shape = Shape::Capsule;
    Vec3 size{0.1f, 0.4f, 0}; // A capsule's radius and height, a box's full size, or a sphere's radius.
    Axis axis = Axis::Y;      // A capsule's.
    Vec3 center;
    float mass = 5;
    Joint::Settings joint; // Its anchor is at the bone's origin unless given.
};

// Gives the named objects below the root their colliders, bodies and joints, all dynamic, on the given layer. A
// missing bone is an error naming it, and is left out together with the joints that need it.
void buildRagdoll(scene::Object& root, std::span<const RagdollBone> bones, int layer);

} // namespace physics
