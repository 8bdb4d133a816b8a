/*
 * Turns a side's character model into a tree of objects in the world: a root, a body with its
 * bones and shadow and, when asked for, the hit zones. `spawn` loads the model first, so that an
 * unknown side leaves nothing behind in the world. The body's callback then fills the `bones` map,
 * which the zones need afterwards to find what they follow. Textures, materials and meshes stay in
 * function-local statics, so later soldiers share what the first one made.
 */
#include "platform/character/Spawn.h"

#include "platform/animation/Animator.h"
#include "platform/character/BoneFollower.h"
#include "platform/character/CharacterModel.h"
#include "platform/character/Soldier.h"
#include "platform/core/Log.h"
#include "platform/paint/Noise.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Decal.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace character {
namespace {

using core::Vec3;

constexpr float kShadowSize = 1.0f;     // Metres across: a little wider than the stance.
constexpr float kShadowDarkness = 0.5f; // At its middle.
constexpr float kShadowHeight = 0.015f; // Above the ground, so that it lies on it without fighting it.
// A soldier shorter than this on the screen (his bounds, a little taller than he is) is drawn from the far mesh: at
// that size its loft's outline keeps within half a pixel of the full mesh's.
constexpr float kFarBelowPixels = 100;

// A soft round shadow, darkest in the middle.
render::TexturePtr shadowTexture() {
    static const render::TexturePtr texture = std::make_shared<render::Texture>(
        core::IVec2{64, 64},
        [](render::Image& image) {
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    // The middle of each pixel, mapped to -1..1: x = 0 gives -0.984 and x = 63
                    // gives 0.984, so the blob is centred between pixels 31 and 32.
                    const core::Vec2 at{(x + 0.5f) / 32 - 1, (y + 0.5f) / 32 - 1};
                    // Falls to 0 at distance 1 from the middle. The clamp matters because the
                    // value is squared below: in a corner the dot product is about 1.94, and -0.94
                    // squared would come out as a dark 0.88.
                    const float fade = core::clamp01(1 - glm::dot(at, at));
                    image.at(x, y) =
                        render::Pixel::from(core::Color{0.05f, 0.07f, 0.1f, kShadowDarkness * fade * fade});
                }
            }
        },
        render::Sampling{.hasMipLevels = true});
    return texture;
}

// Cloth with a fine weave, near white so that the vertex colours show through.
render::TexturePtr clothTexture() {
    static const render::TexturePtr texture = std::make_shared<render::Texture>(
        core::IVec2{128, 128},
        [](render::Image& image) {
            const paint::Noise noise{7};
            for (int y = 0; y < 128; ++y) {
                for (int x = 0; x < 128; ++x) {
                    // Two sets of diagonal stripes, two pixels on and two off, cross each other.
                    // The 256 keeps the left side of % from going negative: at x = 0, y = 1 it
                    // gives 255 % 4 = 3, no stripe, where -1 % 4 = -1 would count as one. The
                    // period of 4 divides 128, so the stripes run on across the seam when the
                    // texture repeats.
                    const float weave = ((x + y) % 4 < 2 ? 0.03f : 0) + ((x - y + 256) % 4 < 2 ? 0.02f : 0);
                    const float mottle = noise.fractal({x / 16.0f, y / 16.0f}, 8, 3) * 0.1f;
                    const float shade = 0.88f + weave + mottle;
                    image.at(x, y) = render::Pixel::from(core::Color{shade, shade, shade, 1});
                }
            }
        },
        render::Sampling{.repeats = true, .hasMipLevels = true});
    return texture;
}

// One material a side, made on first use; a change to it shows on all soldiers of that side. The
// sides get separate objects with the same settings.
render::MaterialPtr bodyMaterial(std::string_view side) {
    static core::StringMap<render::MaterialPtr> made;
    if (const auto found = made.find(side); found != made.end()) return found->second;
    auto material = std::make_shared<render::Material>(clothTexture());
    material->specular = 0.05f;
    material->glossiness = 12;
    return made.emplace(std::string{side}, std::move(material)).first->second;
}

// Kept under the model's name, with " far" added for the far mesh. The model is read on the first
// call for a key only, so two different models must not share a name.
std::shared_ptr<const render::Mesh> bodyMesh(const CharacterModel& model, bool far) {
    static core::StringMap<std::shared_ptr<const render::Mesh>> made;
    const std::string key = far ? fmt::format("{} far", model.name) : model.name;
    if (const auto found = made.find(key); found != made.end()) return found->second;
    auto mesh = far ? std::make_shared<const render::Mesh>(model.farMesh, model.farSkin)
                    : std::make_shared<const render::Mesh>(model.mesh, model.skin);
    return made.emplace(key, std::move(mesh)).first->second;
}

} // namespace

std::optional<SpawnedSoldier> spawn(scene::World& world, std::string_view side, scene::Object* parent,
                                    const SpawnOptions& options) {
    const std::shared_ptr<const CharacterModel> model = CharacterModel::load(side);
    if (!model) {
        core::logError("there is no soldier of the side \"{}\"", side);
        return std::nullopt;
    }
    const Skeleton& skeleton = *model->skeleton;
    scene::Object& root = world.create(side, parent);
    core::StringMap<core::Handle<scene::Object>> bones;
    animation::Animator* animator = nullptr;
    Soldier* soldier = nullptr;

    scene::Object& body = world.build(
        "Body",
        [&](scene::Object& object) {
            std::vector<scene::Object*> made;
            for (const Bone& bone : skeleton.bones()) {
                // `made` holds just the bones built so far, so the skeleton must list a parent
                // before its children. A negative parent marks a top bone, which hangs on the body
                // itself.
                scene::Object* above = bone.parent < 0 ? &object : made[static_cast<std::size_t>(bone.parent)];
                scene::Object& child = above->addChild(bone.name);
                const Vec3 from =
                    bone.parent < 0 ? Vec3{} : skeleton.bones()[static_cast<std::size_t>(bone.parent)].position;
                // Bone positions are in model space, local ones are relative to the parent: a bone
                // at height 1.4 under one at 1.0 gets 0.4. Subtracting is enough because no bone
                // is given a rotation or a scale here.
                child.setLocalPosition(bone.position - from);
                made.push_back(&child);
                bones[bone.name] = &child;
            }
            auto& renderer = object.add<render::SkinnedMeshRenderer>();
            for (const int index : skeleton.skinned()) {
                // Bones and bind poses grow in step, so that entry n of one belongs to entry n of
                // the other.
                renderer.bones.emplace_back(made[static_cast<std::size_t>(index)]);
                // The inverse of the bone's rest placement, which is a pure shift: for a bone at
                // height 1.4, a vertex at 1.5 lands at 0.1 in the bone's space.
                renderer.bindPoses.push_back(
                    glm::translate(core::Mat4{1}, -skeleton.bones()[static_cast<std::size_t>(index)].position));
            }
            // A fixed box, 2.3 m high, not one measured from the mesh. The far mesh takes over by
            // the size of these bounds on the screen, so another height here moves that switch
            // too.
            renderer.localBounds = render::Bounds{{-1, -0.2f, -1}, {1, 2.1f, 1}};
            renderer.setMesh(bodyMesh(*model, false));
            renderer.farMesh = bodyMesh(*model, true);
            renderer.farBelowPixels = kFarBelowPixels;
            renderer.setSharedMaterial(bodyMaterial(side));

            scene::Object& shadow = object.addChild("Shadow");
            shadow.setLocalPosition({0, kShadowHeight, 0});
            shadow.setLocalEulerAngles({90, 0, 0});
            shadow.setLocalScale({kShadowSize, kShadowSize, 1});
            shadow.addConfigured<render::Decal>([](render::Decal& decal) { decal.texture = shadowTexture(); });

            animator = &object.add<animation::Animator>(options.controller);
            // The soldier needs its skeleton and layer before the object starts, hence the
            // configuring callback.
            soldier = &object.addConfigured<Soldier>([&](Soldier& added) {
                added.skeleton = &skeleton;
                added.ragdollLayer = options.ragdollLayer;
            });
        },
        &root);

    if (options.hitZones) {
        scene::Object& health = world.create("HealthManager", &root);
        for (const HitZone& zone : skeleton.zones()) {
            world.build(
                zone.name,
                [&](scene::Object& object) {
                    // Zones sit under "HealthManager", not under the bones, so the follower is
                    // what ties them to the body. Each zone must name a bone of this same
                    // skeleton.
                    object.add<BoneFollower>().bone = bones.at(zone.bone);
                    object.add<physics::CapsuleCollider>(zone.radius, zone.height, zone.axis, zone.center)
                        .setTrigger(true);
                },
                &health);
        }
    }
    // The map is moved out here, so nothing after this point may look a bone up in it. The other
    // members are plain references, good only while the soldier's objects exist.
    return SpawnedSoldier{root, body, *animator, *soldier, std::move(bones)};
}

} // namespace character
