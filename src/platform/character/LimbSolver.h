#pragma once

#include "platform/core/Math.h"

// The geometry of a two-bone limb (an arm or a leg), reaching for a point. Pure functions over positions and
// directions in one space, in metres.
namespace character {

// The rotation that takes direction `a` onto `toA`, and `b` onto the part of `toB` that lies across `toA`. A bone
// whose rest directions are `a` and `b` and whose rest rotation is the identity gets this as its rotation.
core::Quat rotationBetweenFrames(core::Vec3 a, core::Vec3 b, core::Vec3 toA, core::Vec3 toB);

struct LimbReach {
    core::Vec3 middle; // The elbow or the knee.
    core::Vec3 end;    // The wrist or the ankle: the target, or as near to it as the limb reaches.
    core::Vec3 hinge;  // The axis about which the middle joint bends.
};

// Where the middle joint goes when the limb's root stays put and its end reaches for the target, bending towards
// `bend` (the way a knee or an elbow points).
LimbReach reach(core::Vec3 root, float upper, float lower, core::Vec3 target, core::Vec3 bend);

} // namespace character
