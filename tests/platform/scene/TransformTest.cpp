/*
 * Checks positions, rotations, parenting and layers of objects. Angles are in degrees, and
 * computed vectors are compared with a small tolerance, as they pass through floating-point
 * rotation. Several tests set a world value and read a local one, or the reverse, so that the
 * conversion through the parent is exercised both ways.
 */
#include "support/WorldTest.h"

namespace scene {
namespace {

using testing::ElementsAre;

void expectNear(Vec3 actual, Vec3 expected, float within = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
    EXPECT_NEAR(actual.z, expected.z, within);
}

class Transforms : public support::WorldTest {};

TEST_F(Transforms, EulerAnglesReadBackWithin0To360) {
    const std::vector<std::pair<Vec3, Vec3>> cases{
        {{0, 0, 0}, {0, 0, 0}},   {{-30, -90, 370}, {330, 270, 10}}, {{10, 20, 30}, {10, 20, 30}},
        {{0, 360, 0}, {0, 0, 0}}, {{45, -45, -45}, {45, 315, 315}},  {{-89, 180, 0}, {271, 180, 0}},
    };
    Object& object = world.create("turned");
    for (const auto& [set, expected] : cases) {
        object.setLocalEulerAngles(set);
        const Vec3 read = object.localEulerAngles();
        expectNear(read, expected);
        // expectNear would accept -0.0005 for 0; these bounds do not, so an angle just below zero
        // fails.
        for (const float angle : {read.x, read.y, read.z}) {
            EXPECT_GE(angle, 0);
            EXPECT_LT(angle, 360);
        }
    }
    object.setLocalEulerAngles({});
    // Compared exactly and without tolerance, on purpose.
    EXPECT_EQ(object.eulerAngles(), Vec3(0, 0, 0)) << "no rounding turns 0 into 359.99";
}

TEST_F(Transforms, SpaceIsLeftHandedWithYUpAndZForward) {
    Object& body = world.create("body");
    body.setEulerAngles({0, 90, 0});
    // A quarter turn about Y takes forward from +Z to +X; a positive turn about X, tested next,
    // points it down.
    expectNear(body.forward(), {1, 0, 0});
    body.setEulerAngles({90, 0, 0});
    expectNear(body.forward(), {0, -1, 0});

    body.setEulerAngles({0, 90, 0});
    body.setPosition({1, 2, 3});
    Object& hand = body.addChild("hand");
    hand.setLocalPosition({0, 0, 2});
    // The body's quarter turn makes the hand's local (0, 0, 2) into (2, 0, 0) in the world, and
    // adding (1, 2, 3) gives (3, 2, 3).
    expectNear(hand.position(), {3, 2, 3});
    expectNear(hand.eulerAngles(), {0, 90, 0});
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndAMoveKeepsTheWorldPoseUnlessAskedNot) {
    Object& parent = world.create("parent");
    Object& a = parent.addChild("a");
    Object& b = parent.addChild("b");
    Object& c = parent.addChild("c");
    // Moving c to the front shifts the others back, from a, b, c to c, a, b.
    c.setSiblingIndex(0);
    EXPECT_THAT(parent.children(), ElementsAre(&c, &a, &b));
    EXPECT_EQ(b.siblingIndex(), 2);

    Object& other = world.create("other");
    other.setPosition({10, 0, 0});
    other.setEulerAngles({0, 180, 0});
    a.setPosition({1, 1, 1});
    a.setParent(&other);
    expectNear(a.position(), {1, 1, 1});
    // Seen from other, a lies at (-9, 1, 1) in world directions. Undoing the half turn about Y
    // negates x and z, which gives (9, 1, -1).
    expectNear(a.localPosition(), {9, 1, -1});
    b.setLocalPosition({1, 1, 1});
    b.setParent(&other, Keep::LocalPose);
    // The local pose (1, 1, 1) is kept, so the half turn makes it (-1, 1, -1), and adding other's
    // position gives (9, 1, -1).
    expectNear(b.position(), {9, 1, -1});
    EXPECT_THAT(parent.children(), ElementsAre(&c));
    EXPECT_THAT(other.children(), ElementsAre(&a, &b));
}

TEST_F(Transforms, ObjectsHaveOneOf32Layers) {
    Object& object = world.create("object");
    Object& child = object.addChild("child");
    object.setLayerWithChildren(31);
    EXPECT_EQ(child.layer(), 31);
    EXPECT_EQ(object.addChild("new").layer(), 31) << "a new child takes its parent's layer";
    // Layers run from 0 to 31. A number outside is logged and the old layer stays.
    object.setLayer(32);
    EXPECT_EQ(object.layer(), 31);
    EXPECT_THAT(log.takeErrors(), ElementsAre("object: there is no layer 32"));
    // Bit 0 and bit 31 are set, one bit for each layer.
    EXPECT_EQ(layerMask(0, 31), 0x80000001u);
}

} // namespace
} // namespace scene
