/*
 * Builds three developer scenes of armed soldiers from one set of helpers. A builder lays the
 * ground, places soldiers through placeSoldier, which spawns, turns and arms one and files it in
 * the builder's vector, and ends with a camera above the origin that looks along +z. The line-up
 * also poses its near soldiers, either by setting animator parameters once or by attaching Pacing,
 * which moves its object each frame and reports the motion to the animator. The pointers
 * placeSoldier returns lead into that vector, so its capacity is reserved first.
 */
#include "drive/SoldierLineup.h"

#include "platform/animation/Animator.h"
#include "platform/character/Soldier.h"
#include "platform/character/Spawn.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"
#include "weapons/WeaponModelBuilder.h"
#include "weapons/WeaponShapes.h"

namespace drive {
namespace {

using core::Color;
using core::Vec3;

// Walks its object to and fro along a line, as the motor would, and tells the animator how it moves.
class Pacing : public scene::Behaviour {
public:
    Vec3 velocity;   // m/s, in the object's own frame.
    float reach = 3; // Metres from the start before it turns back.
    float forward = 0;
    float strafe = 0;

protected:
    // Pacing is attached after placeSoldier has set the position, so this is the soldier's place
    // in the line; attached earlier, it could take the spawn position instead.
    void onStart() override { start_ = object().position(); }
    void onUpdate() override {
        Vec3 at = object().position() + object().rotation() * velocity * time().delta();
        // A step past reach is mirrored through the start while velocity keeps its sign, so the
        // object goes on from the opposite side in the same direction. With reach 2.5, an offset
        // of 2.52 m becomes -2.47 m; the factor 0.98 brings it back inside reach, or the next
        // frame would mirror it again.
        if (glm::distance(at, start_) > reach) at = start_ - (at - start_) * 0.98f;
        object().setPosition(at);
        if (auto* animator = object().getInChildren<animation::Animator>()) {
            animator->setBool("IsMoving", glm::length(velocity) > 0.01f);
            animator->setFloat("Forward", forward);
            animator->setFloat("Strafe", strafe);
        }
    }

private:
    Vec3 start_;
};

// Returns null when the spawn fails, and otherwise a pointer that holds only until `made`
// reallocates. A null gun leaves the soldier unarmed.
character::SpawnedSoldier* placeSoldier(scene::World& world, std::vector<character::SpawnedSoldier>& made,
                                        std::string_view side, Vec3 at, float yaw, const weapons::WeaponShape* gun,
                                        const character::SpawnOptions& options = {}) {
    std::optional<character::SpawnedSoldier> soldier = character::spawn(world, side, nullptr, options);
    if (!soldier) return nullptr;
    soldier->root.setPosition(at);
    soldier->root.setEulerAngles({0, yaw, 0});
    if (gun) {
        // A mount the shape lacks falls back to the model's origin, so the soldier still holds the
        // rifle.
        const auto mount = [&](std::string_view name) {
            const model::Mount* found = gun->model.mount(name);
            return found ? gun->model.mountPosition(*found) : Vec3{};
        };
        // The model built is the AK47 whatever shape is passed: gun supplies only the mount
        // positions, so the two have to match.
        const weapons::BuiltWeaponModel built =
            weapons::buildWeaponModel(soldier->root, weapons::WeaponModel::AK47, {.withClips = false});
        if (built.root) soldier->soldier.hold(*built.root, mount("rightHand"), mount("leftHand"), mount("magazine"));
    }
    made.push_back(std::move(*soldier));
    return &made.back();
}

render::TexturePtr paving() {
    return std::make_shared<render::Texture>(
        core::IVec2{256, 256},
        [](render::Image& image) {
            for (int y = 0; y < 256; ++y) {
                for (int x = 0; x < 256; ++x) {
                    // Stones are 64 pixels square with joints 2 pixels wide, and odd columns are
                    // shifted by half a stone: column 0 has a joint at y = 0, column 1 at y = 32,
                    // as (32 + 32) % 64 is 0. The four columns are an even number, so the shift
                    // also carries on where the texture repeats.
                    const bool joint = x % 64 < 2 || (y + (x / 64 % 2) * 32) % 64 < 2;
                    const float speckle = 0.03f * std::sin(x * 1.7f + y * 2.3f) * std::sin(y * 0.9f);
                    const Color stone{0.86f + speckle, 0.8f + speckle, 0.68f + speckle, 1};
                    image.at(x, y) = render::Pixel::from(joint ? Color::fromHex(0xA89878) : stone);
                }
            }
        },
        render::Sampling{.repeats = true, .hasMipLevels = true});
}

void buildGround(scene::World& world) {
    world.system<render::Graphics>().sky = render::Sky{};
    auto ground = std::make_shared<render::Material>(paving());
    ground->main.scale = {60, 60};
    scene::Object& floor = world.create("Ground");
    floor.add<render::MeshRenderer>().setMesh(std::make_shared<render::Mesh>(render::shapes::plane({240, 240})));
    floor.get<render::MeshRenderer>()->setSharedMaterial(ground);
}

void addCamera(scene::World& world, Vec3 at, Vec3 euler, float fieldOfView) {
    scene::Object& eye = world.create("Main Camera");
    eye.setTag(render::kMainCameraTag);
    eye.setPosition(at);
    eye.setEulerAngles(euler);
    eye.addConfigured<render::Camera>([&](render::Camera& camera) { camera.fieldOfView = fieldOfView; });
}

// The two models of the home page's stage, at ease with their rifles.
void buildStage(scene::World& world) {
    buildGround(world);
    const weapons::WeaponShape* gun = weapons::WeaponShapes::get("AK47");
    std::vector<character::SpawnedSoldier> made;
    // Room for both soldiers, so that the second push_back does not move the first.
    made.reserve(2);
    const character::SpawnOptions stage{.controller = character::kStageController, .hitZones = false};
    placeSoldier(world, made, "Team1", {-0.55f, 0, 3.2f}, 200, gun, stage);
    placeSoldier(world, made, "Team2", {0.55f, 0, 3.3f}, 165, gun, stage);
    addCamera(world, {0, 1.25f, 0}, {4, 0, 0}, 45);
}

void buildLineup(scene::World& world, bool far) {
    buildGround(world);

    const weapons::WeaponShape* gun = weapons::WeaponShapes::get("AK47");
    std::vector<character::SpawnedSoldier> made;
    made.reserve(8);

    // Near: a walker and a strafer pacing, a crouching one and one aiming up and firing.
    if (far) {
    } else if (auto* walker = placeSoldier(world, made, "Team1", {-2.4f, 0, 6}, 150, gun)) {
        walker->root.addConfigured<Pacing>([](Pacing& pacing) {
            pacing.velocity = {0, 0, 1.6f};
            pacing.forward = 0.4f;
            pacing.reach = 2.5f;
        });
    }
    // In the far scene the soldier is not spawned at all, rather than spawned and hidden.
    if (auto* strafer = far ? nullptr : placeSoldier(world, made, "Team2", {-0.7f, 0, 6.5f}, 200, gun)) {
        strafer->root.addConfigured<Pacing>([](Pacing& pacing) {
            // The speed is 2.8 * 0.7 = 1.96 m/s and the animator gets the same 0.7, a share rather
            // than a speed; change the two together to keep travel and step in proportion.
            pacing.velocity = {2.8f * 0.7f, 0, 0};
            pacing.strafe = 0.7f;
            pacing.reach = 1.5f;
        });
    }
    if (auto* croucher = far ? nullptr : placeSoldier(world, made, "Team1", {0.9f, 0, 6}, 215, gun)) {
        croucher->animator.setBool("IsCrouching", true);
    }
    if (auto* aimer = far ? nullptr : placeSoldier(world, made, "Team2", {2.5f, 0, 6.2f}, 160, gun)) {
        aimer->animator.setFloat("Pitch", 0.35f);
        aimer->animator.setBool("IsAttacking", true);
    }

    // Far: one of each side standing side by side at 40 m.
    placeSoldier(world, made, "Team1", {-0.6f, 0, 40}, 180, gun);
    placeSoldier(world, made, "Team2", {0.6f, 0, 40}, 180, gun);

    // The pitch aims at the soldiers of interest: 6 degrees down from 1.55 m meets a height of
    // about 0.9 m at 6 m, and 1.5 degrees about 0.5 m at 40 m.
    addCamera(world, {0, 1.55f, 0}, {far ? 1.5f : 6.0f, 0, 0}, 50);
}

} // namespace

void registerSoldierLineup(scene::Registry& registry) {
    registry.addScene(kSoldiers, [](scene::World& world) { buildLineup(world, false); });
    registry.addScene(kSoldiersFar, [](scene::World& world) { buildLineup(world, true); });
    registry.addScene(kSoldierStage, buildStage);
}

} // namespace drive
