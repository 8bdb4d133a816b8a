#include "platform/bots/BotAssembly.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Footsteps.h"
#include "platform/bots/BotAudio.h"
#include "platform/bots/BotBrain.h"
#include "platform/bots/BotCover.h"
#include "platform/bots/BotHealth.h"
#include "platform/bots/BotHearing.h"
#include "platform/bots/BotHitZone.h"
#include "platform/bots/BotModel.h"
#include "platform/bots/BotMotor.h"
#include "platform/bots/BotVision.h"
#include "platform/bots/BotWeapon.h"
#include "platform/bots/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"

namespace bots {
namespace {

using core::Vec3;
using physics::Axis;
using physics::RagdollBone;
using Shape = physics::RagdollBone::Shape;

// BotBrain.cpp keeps its own constant of the same value and measures its yaw and pitch from that
// height, so the two have to change together.
constexpr float kEyeHeight = 1.6f;

// A capsule along y from 0 down to -length, the shape of a limb that hangs from its joint.
render::MeshPtr limb(float radius, float length) {
    render::MeshData mesh;
    // What is left between the round ends. For the torso, with radius 0.17 and length 0.55, the
    // cylinder is 0.21 long and runs from -0.17 to -0.38, which are the centres of the two
    // spheres. The floor of 0.01 keeps its height positive when a limb is no longer than it is
    // wide.
    const float middle = std::max(length - 2 * radius, 0.01f);
    render::shapes::append(mesh, render::shapes::cylinder(radius, middle, 10),
                           glm::translate(core::Mat4{1}, {0, -length * 0.5f, 0}));
    render::shapes::append(mesh, render::shapes::sphere(radius, 10, 6), glm::translate(core::Mat4{1}, {0, -radius, 0}));
    render::shapes::append(mesh, render::shapes::sphere(radius, 10, 6),
                           glm::translate(core::Mat4{1}, {0, -length + radius, 0}));
    return std::make_shared<render::Mesh>(std::move(mesh));
}

struct Parts {
    render::MeshPtr head = std::make_shared<render::Mesh>(render::shapes::sphere(0.13f, 12, 8));
    render::MeshPtr visor = std::make_shared<render::Mesh>(render::shapes::box({0.2f, 0.06f, 0.05f}));
    render::MeshPtr torso = limb(0.17f, 0.55f);
    render::MeshPtr pelvis = std::make_shared<render::Mesh>(render::shapes::box({0.32f, 0.18f, 0.2f}));
    render::MeshPtr upperLeg = limb(0.085f, 0.47f);
    render::MeshPtr lowerLeg = limb(0.07f, 0.47f);
    render::MeshPtr boot = std::make_shared<render::Mesh>(render::shapes::box({0.12f, 0.08f, 0.24f}));
    render::MeshPtr arm = limb(0.06f, 0.5f);
    std::array<render::MeshPtr, kStandInGuns> guns;

    Parts() {
        // Pistols are short, rifles long, the two long guns longest.
        constexpr std::array<float, kStandInGuns> kLengths = {0.22f, 0.22f, 0.26f, 0.32f, 0.38f, 0.6f,
                                                              0.66f, 0.7f,  0.95f, 0.42f, 0.66f, 1.0f};
        for (std::size_t gun = 0; gun < guns.size(); ++gun) {
            render::MeshData mesh = render::shapes::box({0.05f, 0.09f, kLengths[gun]});
            // The grip sits below the barrel and behind its middle by a fifth of the length, so
            // 0.14 back on a gun of 0.7.
            render::shapes::append(mesh, render::shapes::box({0.04f, 0.12f, 0.05f}),
                                   glm::translate(core::Mat4{1}, {0, -0.08f, -kLengths[gun] * 0.2f}));
            guns[gun] = std::make_shared<render::Mesh>(std::move(mesh));
        }
    }
};

const Parts& parts() {
    // Built on the first call and then kept, so later bots reuse these meshes; altering one would
    // show on every bot that draws it.
    static const Parts shared;
    return shared;
}

scene::Object& bone(scene::Object& parent, std::string_view name, Vec3 at, Vec3 euler = {}) {
    scene::Object& made = parent.addChild(name);
    made.setLocalPosition(at);
    made.setLocalEulerAngles(euler);
    return made;
}

void show(scene::Object& bone, const render::MeshPtr& mesh, const render::MaterialPtr& material, Vec3 at = {},
          Vec3 euler = {}) {
    // The mesh gets a child of its own, so its offset and turn move only what is drawn, not the
    // bone or the bones below it.
    scene::Object& shape = bone.addChild("Shape");
    shape.setLocalPosition(at);
    shape.setLocalEulerAngles(euler);
    auto& renderer = shape.add<render::MeshRenderer>();
    renderer.setMesh(mesh);
    renderer.setSharedMaterial(material);
}

// A limb that hangs from its parent along the bone, a capsule swinging as far as the joint allows.
RagdollBone hangingLimb(std::string name, std::string parent, float radius, float length, float mass, float swing1,
                        float swing2) {
    RagdollBone bone{.name = std::move(name), .parent = std::move(parent), .shape = Shape::Capsule};
    bone.size = {radius, length, 0};
    // The bone's origin is the joint, so the capsule's middle lies half a length below it: -0.45
    // for a leg of 0.9.
    bone.center = {0, -length / 2, 0};
    bone.mass = mass;
    bone.joint = {.axis = {0, -1, 0}, .swing1 = swing1, .swing2 = swing2};
    return bone;
}

// The limbs of the ragdoll, matched to the stand-in's proportions; left and right are alike.
std::vector<RagdollBone> ragdollBones() {
    // The names have to match the bones made in buildModel. Each parent is listed before its
    // children, and the spine has no entry, so the chest is joined straight to the hips.
    std::vector<RagdollBone> bones{
        {"Hips", "", Shape::Box, {0.32f, 0.2f, 0.2f}, Axis::Y, {}, 12},
        {"Chest", "Hips", Shape::Capsule, {0.17f, 0.55f, 0}, Axis::Y, {0, -0.05f, 0}, 14, {.axis = {0, 1, 0}}},
        {"Head", "Chest", Shape::Sphere, {0.13f, 0, 0}, Axis::Y, {}, 4, {.axis = {0, 1, 0}}},
    };
    for (const std::string side : {"Left", "Right"}) {
        // One capsule of 0.9 covers the whole leg. The lower leg has no entry of its own; in the
        // model it is a child of the upper one, 0.45 below it.
        bones.push_back(hangingLimb(side + "UpLeg", "Hips", 0.085f, 0.9f, 8, 45, 20));
        bones.push_back(hangingLimb(side + "Arm", "Chest", 0.06f, 0.5f, 3, 70, 70));
    }
    return bones;
}

scene::Object& buildModel(scene::Object& root, const BotAssembly& assembly) {
    const Parts& shapes = parts();
    const auto uniform = std::make_shared<render::Material>(nullptr, assembly.uniform);
    const auto gear = std::make_shared<render::Material>(nullptr, assembly.gear);
    const auto skin = std::make_shared<render::Material>(nullptr, core::Color::fromHex(0xC99A78));

    scene::Object& model = root.addChild("Model");
    // Positions are relative to the parent, so heights add up: the chest comes to 0.95 + 0.1 + 0.5
    // = 1.55 above the root and the head's joint to 1.77.
    scene::Object& hips = bone(model, "Hips", {0, 0.95f, 0});
    show(hips, shapes.pelvis, gear);
    scene::Object& spine = bone(hips, "Spine", {0, 0.1f, 0});
    scene::Object& chest = bone(spine, "Chest", {0, 0.5f, 0});
    show(chest, shapes.torso, uniform, {0, 0.05f, 0});
    scene::Object& head = bone(chest, "Head", {0, 0.22f, 0});
    show(head, shapes.head, skin, {0, 0.1f, 0});
    show(head, shapes.visor, gear, {0, 0.13f, 0.11f});
    // The arms reach forward to the gun, which the right hand holds and the left one steadies.
    for (const float side : {-1.0f, 1.0f}) {
        // A pitch of -75 degrees swings the hanging arm forward: its 0.5 length ends about 0.48
        // ahead of the shoulder and 0.13 below it. That is a height near 1.40, close to the gun's
        // 1.38 in buildWeapon, so moving either one means moving the other.
        scene::Object& arm = bone(chest, side < 0 ? "LeftArm" : "RightArm", {side * 0.22f, -0.02f, 0},
                                  {-75, side < 0 ? 20.0f : -10.0f, 0});
        show(arm, shapes.arm, uniform);
    }
    for (const float side : {-1.0f, 1.0f}) {
        scene::Object& upper = bone(hips, side < 0 ? "LeftUpLeg" : "RightUpLeg", {side * 0.1f, -0.05f, 0});
        show(upper, shapes.upperLeg, gear);
        scene::Object& lower = bone(upper, side < 0 ? "LeftLeg" : "RightLeg", {0, -0.45f, 0});
        show(lower, shapes.lowerLeg, gear);
        // Hip, thigh and shin bring the boot's centre to root level: 0.95 - 0.05 - 0.45 - 0.45 =
        // 0.
        show(lower, shapes.boot, gear, {0, -0.45f, 0.04f});
    }

    auto& animator = model.add<animation::Animator>("animations/bot/soldier.json");
    model.addConfigured<BotModel>([&](BotModel& manager) {
        manager.animator = &animator;
        manager.aimBone = &chest;
        manager.ragdoll = ragdollBones();
        manager.ragdollLayer = assembly.ragdollLayer;
    });
    return model;
}

void buildHitZones(scene::Object& root, scene::Object& model, const BotAssembly& assembly) {
    scene::Object& manager = root.addChild("HealthManager");
    auto& health = manager.add<BotHealth>();
    // The zones are children of the manager, not of the bones, and each holds a pointer to the
    // bone it follows. The new object is returned so that the caller can add a collider of the
    // fitting shape, whose offset is measured from that bone.
    const auto zone = [&](std::string_view name, std::string_view followed, float factor) -> scene::Object& {
        scene::Object& made = manager.addChild(name);
        made.addConfigured<BotHitZone>([&](BotHitZone& hitZone) {
            hitZone.healthManager = &health;
            hitZone.hitAreaMultiplierDamage = factor;
            hitZone.bone = model.findDescendant(followed);
        });
        return made;
    };
    // A head shot hurts most; the legs least.
    zone("Head", "Head", 2.0f).add<physics::SphereCollider>(0.15f, Vec3{0, 0.1f, 0});
    zone("Body", "Chest", 1.0f).add<physics::BoxCollider>(Vec3{0.42f, 0.7f, 0.3f}, Vec3{0, -0.2f, 0});
    // The offset puts the middle of the box at 0.95 - 0.48 = 0.47, about halfway between the hips
    // and the ground.
    zone("Legs", "Hips", 0.75f).add<physics::BoxCollider>(Vec3{0.36f, 0.95f, 0.25f}, Vec3{0, -0.48f, 0});
    // Done last, once the three zones exist, so that they get the layer along with the manager.
    manager.setLayerWithChildren(assembly.hitZoneLayer);
}

void buildWeapon(scene::Object& root) {
    const Parts& shapes = parts();
    const auto metal = std::make_shared<render::Material>(nullptr, core::Color::fromHex(0x1E2329));
    metal->specular = 0.4f;
    scene::Object& gun = root.addChild("MainWeapon(Clone)");
    // The gun hangs on the root and not on a hand, so it turns with the whole bot and does not
    // follow the arms.
    gun.setLocalPosition({0.12f, 1.38f, 0.42f});
    gun.setLayer(physics::kIgnoreCastsLayer);
    auto& weapon = gun.add<BotWeapon>();
    auto& sound = gun.add<audio::AudioSource>();
    sound.spatialBlend = 1;
    sound.minDistance = 4;
    sound.playOnAwake = false;
    for (int model = 0; model < kStandInGuns; ++model) {
        scene::Object& shown = gun.addChild(fmt::format("Gun{}", model));
        show(shown, shapes.guns[static_cast<std::size_t>(model)], metal);
        // A model's place in this list is its gun number, the same index that picks its length in
        // Parts.
        weapon.weaponModelsArr.emplace_back(&shown);
    }
    scene::Object& muzzle = gun.addChild("Muzzle");
    muzzle.setLocalPosition({0, 0, 0.55f});
    // BotBrain turns this object toward its aim point just before it fires, so the muzzle has to
    // be an object apart from the gun.
    weapon.bulletCreationPosition = &muzzle;
    weapon.holdingAI = &root;
    // Picks the model of length 0.7 to start with; the list has to be filled before this call.
    weapon.showModel(7);
}

} // namespace

BotBrain& assembleBot(scene::Object& root, const BotAssembly& assembly) {
    root.setTag(assembly.teamTag);
    scene::Object& senses = root.addChild("Senses");
    senses.addChild("Ears").add<BotHearing>();
    scene::Object& eyes = senses.addChild("Eyes");
    eyes.setLocalPosition({0, kEyeHeight, 0.1f});
    eyes.addConfigured<BotVision>([&](BotVision& vision) { vision.sightBlockers = assembly.mapLayers; });

    // A supplied body replaces both the model and the hit zones, so it has to bring its own
    // BotModel and BotHealth; the senses and the gun are built either way.
    if (assembly.body) {
        assembly.body(root);
    } else {
        scene::Object& model = buildModel(root, assembly);
        buildHitZones(root, model, assembly);
    }
    buildWeapon(root);

    root.add<NavAgent>();
    root.add<BotMotor>();
    root.add<audio::Footsteps>();
    root.addConfigured<BotCover>([&](BotCover& cover) { cover.mapLayers = assembly.mapLayers; });
    // BotAudio plays through the source on its own object and stays silent without one. The gun
    // has a separate source, so the blend BotAudio sets here does not touch the shots.
    auto& source = root.add<audio::AudioSource>();
    source.playOnAwake = false;
    // Only the death sound is filled in. With the hurt sounds left empty, playHurt returns before
    // it draws a random number.
    root.addConfigured<BotAudio>([](BotAudio& audio) { audio.deathSounds = {"steps/concrete"}; });
    return root.addConfigured<BotBrain>([&](BotBrain& brain) {
        // With an empty tag, or while nobody carries it, the brain counts no enemies and only
        // wanders.
        brain.tagOfEnemy = assembly.enemyTag;
        brain.skill = BotSkill::forDifficulty(assembly.difficulty);
        brain.mapLayers = assembly.mapLayers;
    });
}

} // namespace bots
