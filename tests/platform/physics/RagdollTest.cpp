/*
 * Builds ragdolls from one table of bones and checks that their bodies and joints hold together,
 * let go when a body leaves, and report a bone that is absent. `skeleton` makes a tree of plain
 * objects named as in the table, then hands its root to `buildRagdoll`. After that the tests reach
 * bodies and joints through the same names.
 */
#include "platform/physics/Ragdoll.h"
#include "platform/physics/PhysicsTest.h"

namespace physics {
namespace {

using Shape = RagdollBone::Shape;
using Kind = Joint::Kind;

// A small body: hips, spine and head, two legs, two arms, and a forearm on a hinge.
const std::vector<RagdollBone> kBones = {
    {"Hips", "", Shape::Box, {0.35f, 0.2f, 0.2f}, Axis::Y, {}, 10},
    {"Spine", "Hips", Shape::Capsule, {0.12f, 0.45f, 0}, Axis::Y, {0, 0.22f, 0}, 8, {.axis = {0, 1, 0}}},
    {"Head", "Spine", Shape::Sphere, {0.12f, 0, 0}, Axis::Y, {0, 0.1f, 0}, 4, {.axis = {0, 1, 0}}},
    {"LeftUpLeg",
     "Hips",
     Shape::Capsule,
     {0.08f, 0.8f, 0},
     Axis::Y,
     {0, -0.4f, 0},
     6,
     {.axis = {0, -1, 0}, .swing1 = 45, .swing2 = 20}},
    {"RightUpLeg",
     "Hips",
     Shape::Capsule,
     {0.08f, 0.8f, 0},
     Axis::Y,
     {0, -0.4f, 0},
     6,
     {.axis = {0, -1, 0}, .swing1 = 45, .swing2 = 20}},
    {"LeftArm",
     "Spine",
     Shape::Capsule,
     {0.06f, 0.3f, 0},
     Axis::X,
     {-0.15f, 0, 0},
     2,
     {.axis = {-1, 0, 0}, .swing1 = 70, .swing2 = 70}},
    {"LeftForeArm",
     "LeftArm",
     Shape::Capsule,
     {0.05f, 0.3f, 0},
     Axis::X,
     {-0.15f, 0, 0},
     1.5f,
     {.kind = Kind::Hinge, .axis = {0, 1, 0}, .low = 0, .high = 120}},
    {"RightArm",
     "Spine",
     Shape::Capsule,
     {0.06f, 0.3f, 0},
     Axis::X,
     {0.15f, 0, 0},
     2,
     {.axis = {1, 0, 0}, .swing1 = 70, .swing2 = 70}},
};

class Ragdolls : public PhysicsTest {
protected:
    // Bones are placed in their parents' spaces, so the hips stand at height 1 and the head at 1 +
    // 0.1 + 0.5 = 1.6. The tree must be complete before the ragdoll is built from it.
    scene::Object& skeleton() {
        return world.build("Ragdoll", [](scene::Object& root) {
            const auto bone = [](scene::Object& parent, std::string_view name, Vec3 at) -> scene::Object& {
                scene::Object& child = parent.addChild(name);
                child.setLocalPosition(at);
                return child;
            };
            scene::Object& hips = bone(root, "Hips", {0, 1, 0});
            scene::Object& spine = bone(hips, "Spine", {0, 0.1f, 0});
            bone(spine, "Head", {0, 0.5f, 0});
            bone(hips, "LeftUpLeg", {-0.12f, -0.1f, 0});
            bone(hips, "RightUpLeg", {0.12f, -0.1f, 0});
            bone(bone(spine, "LeftArm", {-0.2f, 0.4f, 0}), "LeftForeArm", {-0.3f, 0, 0});
            bone(spine, "RightArm", {0.2f, 0.4f, 0});
            buildRagdoll(root, kBones, 22);
        });
    }
};

TEST_F(Ragdolls, FallAndSettleOnTheGroundWithTheirJointsHolding) {
    ground();
    scene::Object& ragdoll = skeleton();
    std::map<std::string, Vec3> hangs; // Each bone's origin in its parent's space.
    for (const RagdollBone& bone : kBones) {
        // The first bone has no parent and so no joint. The others note where they hang before
        // anything moves, for comparison once they have settled.
        if (!bone.parent.empty()) hangs[bone.name] = ragdoll.findDescendant(bone.name)->localPosition();
    }
    EXPECT_EQ(physics.bodyCount(), kBones.size());
    ragdoll.findDescendant("Head")->get<RigidBody>()->addForce({0, 0, 140}, ForceMode::Impulse);
    wait(6);

    for (const RagdollBone& bone : kBones) {
        SCOPED_TRACE(bone.name);
        scene::Object& object = *ragdoll.findDescendant(bone.name);
        EXPECT_EQ(object.layer(), 22);
        // Above 0.02 the bone has not sunk into the ground, whose top is at 0. Below 0.5 the body
        // has fallen, since the hips began at 1.
        EXPECT_GT(object.position().y, 0.02f);
        EXPECT_LT(object.position().y, 0.5f);
        EXPECT_LT(glm::length(object.get<RigidBody>()->velocity()), 0.1f);
        if (bone.parent.empty()) continue;
        EXPECT_TRUE(object.get<Joint>()->isHolding());
        const scene::Object& parent = *ragdoll.findDescendant(bone.parent);
        // The parent's present pose carries the noted point into the world, so the gap is how far
        // the joint has been pulled apart.
        EXPECT_LT(glm::distance(parent.pointToWorld(hangs[bone.name]), object.position()), 0.05f);
    }
    EXPECT_GT(ragdoll.findDescendant("Hips")->position().z, 0.3f);
}

TEST_F(Ragdolls, LetGoWhenABodyLeavesAndHoldAgainWhenItReturns) {
    scene::Object& ragdoll = skeleton();
    RigidBody& spine = *ragdoll.findDescendant("Spine")->get<RigidBody>();
    const Joint& neck = *ragdoll.findDescendant("Head")->get<Joint>();
    const Joint& hip = *ragdoll.findDescendant("LeftUpLeg")->get<Joint>();

    // The neck ties the head to the spine and loses one side, while the hip ties a leg to the hips
    // and is not affected. No step runs between, so the change must be immediate.
    spine.setEnabled(false);
    EXPECT_FALSE(neck.isHolding());
    EXPECT_TRUE(hip.isHolding());
    spine.setEnabled(true);
    EXPECT_TRUE(neck.isHolding());

    ragdoll.findDescendant("LeftArm")->setActive(false);
    // The forearm is a child of the arm and goes with it: 8 - 2 = 6.
    EXPECT_EQ(physics.bodyCount(), kBones.size() - 2);
    ragdoll.findDescendant("Spine")->destroyNow();
    // The spine takes the head and both arms along, which leaves the hips and two legs.
    EXPECT_EQ(physics.bodyCount(), 3u);
    EXPECT_TRUE(hip.isHolding());
    wait(1);
}

TEST_F(Ragdolls, AMissingBoneIsNamed) {
    world.build("Broken", [](scene::Object& root) {
        root.addChild("Hips");
        // The first two entries are Hips and Spine, and the root has just Hips: the one that is
        // found still gets its body.
        buildRagdoll(root, std::span(kBones).first(2), 22);
    });
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre("the ragdoll Broken has no bone Spine"));
    EXPECT_EQ(physics.bodyCount(), 1u);
}

} // namespace
} // namespace physics
