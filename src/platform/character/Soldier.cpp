#include "platform/character/Soldier.h"

#include "platform/animation/Animator.h"
#include "platform/character/LimbSolver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace character {
namespace {

using core::Quat;
using core::Vec3;

// The hands' ways of holding, in the gun's frame (x right, y up, z along the barrel): the direction from the wrist
// to the knuckles, and the way the palm faces. The right hand wraps the grip from its right; the left cradles the
// handguard from below, reaches the magazine from its left and the vest's pouches from above.
struct Hold {
    Vec3 along;
    Vec3 palm;
};
constexpr Hold kRightGrip{{-0.35f, -0.2f, 0.9f}, {-0.9f, 0.1f, -0.3f}};
constexpr Hold kLeftSupport{{0.25f, 0.15f, 1}, {0.4f, 1, 0}};
constexpr Hold kLeftMagazine{{0.3f, -0.3f, 1}, {1, 0.2f, 0}};
constexpr Hold kLeftPouch{{0.2f, -1, 0.35f}, {0, -0.2f, -1}};

// In the rest pose the palms face down.
constexpr Vec3 kPalmRest{0, -1, 0};

// Where the elbows point, in the chest's frame: the right one out and down behind the grip, the left one down
// under the handguard.
constexpr Vec3 kRightElbow{0.55f, -1, -0.25f};
constexpr Vec3 kLeftElbow{-0.45f, -1, -0.1f};

// The pouch that the left hand reloads from, in the chest's frame.
constexpr Vec3 kPouch{-0.045f, -0.1f, 0.19f};

// The elbow folds backwards in the rest pose's terms: with the arm out along x, the elbow moves to -z.
constexpr Vec3 kElbowFoldRest{0, 0, -1};

// A dropped gun's stand-in body.
constexpr Vec3 kDroppedWeaponSize{0.07f, 0.2f, 0.8f};
constexpr float kDroppedWeaponMass = 3.5f;

// The fall of a death state is this long before physics takes over, unless its clip is shorter.
constexpr float kLongestFall = 0.6f;
constexpr float kFallFade = 0.08f;

// Limbs far from the hit take a share of its push.
constexpr float kLimbPushShare = 0.5f;

Quat handRotation(Vec3 handRest, const Hold& hold) {
    return rotationBetweenFrames(handRest, kPalmRest, hold.along, hold.palm);
}

} // namespace

scene::Object* Soldier::bone(std::string_view name) const {
    if (object().name() == name) return &object();
    return object().findDescendant(name);
}

Soldier::Arm Soldier::armOf(std::string_view side) const {
    Arm arm;
    const std::string upper = fmt::format("{}Arm", side);
    const std::string lower = fmt::format("{}ForeArm", side);
    const std::string hand = fmt::format("{}Hand", side);
    arm.upper = bone(upper);
    arm.lower = bone(lower);
    arm.hand = bone(hand);
    arm.upperLength = skeleton->length(skeleton->find(upper));
    arm.lowerLength = skeleton->length(skeleton->find(lower));
    arm.upperRest = skeleton->direction(skeleton->find(upper));
    arm.lowerRest = skeleton->direction(skeleton->find(lower));
    arm.handRest = skeleton->direction(skeleton->find(hand));
    arm.gripOffset = skeleton->bone(fmt::format("{}HandGrip", side)).position - skeleton->bone(hand).position;
    return arm;
}

int Soldier::layerNamed(std::string_view name) const {
    if (!animator_ || !animator_->controller()) return -1;
    const auto& layers = animator_->controller()->layers();
    for (std::size_t index = 0; index < layers.size(); ++index)
        if (layers[index].name == name) return static_cast<int>(index);
    return -1;
}

void Soldier::onCreate() {
    if (!skeleton) core::fail("a soldier needs its skeleton");
    animator_ = object().get<animation::Animator>();
    weaponHold_ = bone("WeaponHold");
    chest_ = bone("Spine1");
    hips_ = bone("Hips");
    shadow_ = object().findChild("Shadow");
    right_ = armOf("Right");
    left_ = armOf("Left");
    aimLayer_ = layerNamed(kAimLayer);
}

void Soldier::onUpdate() {
    if (dead_ || !animator_ || aimLayer_ < 0) return;
    animator_->setLayerWeight(aimLayer_, std::abs(animator_->getFloat("Pitch")));
}

void Soldier::onLateUpdate() {
    if (ragdoll_) return;
    holdWithHands();
    if (scene::Object* shadow = shadow_.get(); shadow && hips_) {
        const Vec3 under = object().pointToLocal(hips_->position());
        shadow->setLocalPosition({under.x, shadow->localPosition().y, under.z});
    }
}

void Soldier::holdWithHands() {
    const scene::Object* hold = weaponHold_.get();
    const scene::Object* chest = chest_.get();
    if (!hold || !chest) return;
    const Quat holdRotation = hold->rotation();
    reachWith(right_, hold->position(), holdRotation * handRotation(right_.handRest, kRightGrip),
              chest->rotation() * kRightElbow, hands_[0]);

    // The left hand travels from the support grip to the magazine and on to the vest as "leftReach" grows.
    const Vec3 support = hold->pointToWorld(support_);
    const Vec3 magazine = hold->pointToWorld(magazine_);
    const Vec3 pouch = chest->pointToWorld(kPouch);
    const Quat atSupport = holdRotation * handRotation(left_.handRest, kLeftSupport);
    const Quat atMagazine = holdRotation * handRotation(left_.handRest, kLeftMagazine);
    const Quat atPouch = chest->rotation() * handRotation(left_.handRest, kLeftPouch);
    const float reach = std::clamp(hands_[2], 0.0f, 2.0f);
    const Vec3 target = reach <= 1 ? core::lerp(support, magazine, reach) : core::lerp(magazine, pouch, reach - 1);
    const Quat rotation =
        reach <= 1 ? core::slerp(atSupport, atMagazine, reach) : core::slerp(atMagazine, atPouch, reach - 1);
    reachWith(left_, target, rotation, chest->rotation() * kLeftElbow, hands_[1]);
}

void Soldier::reachWith(const Arm& arm, Vec3 grip, Quat handRotation, Vec3 bend, float weight) {
    scene::Object* upper = arm.upper.get();
    scene::Object* lower = arm.lower.get();
    scene::Object* hand = arm.hand.get();
    if (!upper || !lower || !hand || weight <= 0) return;
    const Vec3 wrist = grip - handRotation * arm.gripOffset;
    const LimbReach solved = reach(upper->position(), arm.upperLength, arm.lowerLength, wrist, bend);
    const Vec3 hingeRest = glm::cross(arm.upperRest, kElbowFoldRest);
    const Quat upperRotation =
        rotationBetweenFrames(arm.upperRest, hingeRest, solved.middle - upper->position(), solved.hinge);
    const Quat lowerRotation =
        rotationBetweenFrames(arm.lowerRest, hingeRest, solved.end - solved.middle, solved.hinge);
    upper->setRotation(core::slerp(upper->rotation(), upperRotation, weight));
    lower->setRotation(core::slerp(lower->rotation(), lowerRotation, weight));
    hand->setRotation(core::slerp(hand->rotation(), handRotation, weight));
}

void Soldier::hold(scene::Object& weapon, Vec3 grip, Vec3 support, Vec3 magazine) {
    // A scene may hand over the gun while it is still being built, before this behaviour has been created.
    scene::Object* hold = bone("WeaponHold");
    if (!hold) return;
    weapon.setParent(hold, scene::Keep::LocalPose);
    weapon.setLocalPosition(-grip);
    weapon.setLocalRotation({});
    support_ = support - grip;
    magazine_ = magazine - grip;
    weapon_ = &weapon;
}

void Soldier::dropWeapon() {
    scene::Object* weapon = weapon_.get();
    if (!weapon) return;
    weapon_ = nullptr;
    weapon->setParent(nullptr, scene::Keep::WorldPose);
    weapon->setLayerWithChildren(ragdollLayer);
    weapon->add<physics::BoxCollider>(kDroppedWeaponSize, Vec3{0, -0.02f, 0.1f});
    weapon->add<physics::RigidBody>(kDroppedWeaponMass);
}

void Soldier::die(std::string_view deathState, Vec3 push) {
    if (dead_) return;
    dead_ = true;
    float fall = 0;
    const int layer = layerNamed(kDeathLayer);
    if (layer >= 0 && animator_->hasState(deathState, layer)) {
        for (const std::string_view hidden : {kAimLayer, kActionLayer})
            animator_->setLayerWeight(layerNamed(hidden), 0);
        animator_->setLayerWeight(layer, 1);
        animator_->crossFade(deathState, kFallFade, layer);
        const auto& data = animator_->controller()->layers()[static_cast<std::size_t>(layer)];
        const auto& state =
            data.states[static_cast<std::size_t>(animator_->controller()->findState(layer, deathState))];
        fall = std::min(state.clip->length(), kLongestFall);
    }
    dropWeapon();
    callAfter("ragdoll", fall, [this, push] { becomeRagdoll(push); });
}

void Soldier::becomeRagdoll(Vec3 push) {
    if (ragdoll_) return;
    dead_ = true;
    ragdoll_ = true;
    dropWeapon();
    if (animator_) animator_->setEnabled(false);
    physics::buildRagdoll(object(), skeleton->ragdoll(), ragdollLayer);
    for (const physics::RagdollBone& row : skeleton->ragdoll()) {
        scene::Object* limb = bone(row.name);
        auto* body = limb ? limb->get<physics::RigidBody>() : nullptr;
        if (!body) continue;
        const bool central = row.name == "Hips" || row.name.starts_with("Spine");
        body->addForce(push * (central ? 1.0f : kLimbPushShare), physics::ForceMode::VelocityChange);
    }
}

bool Soldier::readAnimated(std::string_view property, std::span<float> value) const {
    if (value.size() != 1) return false;
    if (property == "rightGrip")
        value[0] = hands_[0];
    else if (property == "leftGrip")
        value[0] = hands_[1];
    else if (property == "leftReach")
        value[0] = hands_[2];
    else
        return false;
    return true;
}

void Soldier::writeAnimated(std::string_view property, std::span<const float> value) {
    if (property == "rightGrip")
        hands_[0] = core::clamp01(value[0]);
    else if (property == "leftGrip")
        hands_[1] = core::clamp01(value[0]);
    else if (property == "leftReach")
        hands_[2] = value[0];
}

} // namespace character
