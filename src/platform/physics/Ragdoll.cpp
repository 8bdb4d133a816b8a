/*
 * Turns a list of bone descriptions into physics on an existing object tree: a first pass gives
 * each bone it finds a layer, a collider and a body, and a second joins the bodies, child to
 * parent.
 */
#include "platform/physics/Ragdoll.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

#include <map>

namespace physics {

void buildRagdoll(scene::Object& root, std::span<const RagdollBone> bones, int layer) {
    std::map<std::string, RigidBody*, std::less<>> bodies;
    for (const RagdollBone& bone : bones) {
        scene::Object* object = root.name() == bone.name ? &root : root.findDescendant(bone.name);
        if (!object) {
            core::logError("the ragdoll {} has no bone {}", root.name(), bone.name);
            continue;
        }
        object->setLayer(layer);
        // A capsule takes only x and y of the size and a sphere only x; a box takes the whole
        // vector.
        switch (bone.shape) {
        case RagdollBone::Shape::Capsule:
            object->add<CapsuleCollider>(bone.size.x, bone.size.y, bone.axis, bone.center);
            break;
        case RagdollBone::Shape::Box: object->add<BoxCollider>(bone.size, bone.center); break;
        case RagdollBone::Shape::Sphere: object->add<SphereCollider>(bone.size.x, bone.center); break;
        }
        bodies[bone.name] = &object->add<RigidBody>(bone.mass);
    }
    // Joints wait until all bodies exist, so a bone may be listed before its parent.
    for (const RagdollBone& bone : bones) {
        // A bone without a parent name gets no joint, and a bone not found above was already
        // logged.
        if (bone.parent.empty() || !bodies.contains(bone.name)) continue;
        const auto parent = bodies.find(bone.parent);
        if (parent == bodies.end()) {
            core::logError("the ragdoll {} has no bone {} for {} to hang from", root.name(), bone.parent, bone.name);
            continue;
        }
        bodies[bone.name]->object().add<Joint>(*parent->second, bone.joint);
    }
}

} // namespace physics
