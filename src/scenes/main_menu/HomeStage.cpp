#include "scenes/main_menu/HomeStage.h"

#include "platform/character/Soldier.h"
#include "platform/character/Spawn.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/WeaponDressers.h"
#include "weapons/WeaponShapes.h"
#include "weapons/WeaponURL.h"

namespace scenes::main_menu {

namespace {

using core::Vec3;

// The stage stands far below the maps' ground, out of any other camera's way.
constexpr Vec3 kStagePlace{0, -200, 0};
constexpr float kStageRadius = 1.0f;

// The rifle that the soldier holds, as its in-match number: the player's own choice of it is shown.
constexpr int kStageWeaponIndex = 17;
constexpr weapons::WeaponModel kStageWeapon = weapons::WeaponModel::AK47;

// The Special tier's gold over the uniform's own colours: above one, so that the grey cloth turns to gold.
constexpr core::Color kPromotionLacquer{1.9f, 1.45f, 0.6f, 1};

// Turned a little towards the camera, so that both the soldier's face and the rifle's seen side show.
constexpr float kSoldierYaw = 20;

render::MaterialPtr flat(core::Color color, float specular) {
    auto material = std::make_shared<render::Material>(nullptr, color);
    material->specular = specular;
    return material;
}

void meshOn(scene::Object& object, const render::MeshData& mesh, render::MaterialPtr material) {
    auto& renderer = object.add<render::MeshRenderer>();
    renderer.setMesh(std::make_shared<render::Mesh>(mesh));
    renderer.setSharedMaterial(std::move(material));
}

// A studio rather than a sky: the theme's ground fading up into its line colour, and a warm key light from the
// front left, so that the soldier's face and the rifle's seen side are lit.
void lightTheStage(scene::World& world) {
    render::Sky& sky = world.system<render::Graphics>().sky;
    sky.zenith = core::Color::fromHex(0x0E141B);
    sky.horizon = core::Color::fromHex(0x33465C);
    sky.ground = core::Color::fromHex(0x6F7C8A);
    sky.towardsSun = glm::normalize(Vec3{-0.5f, 0.8f, 0.7f});
    sky.sunStrength = 1.05f;
    sky.skyStrength = 0.75f;
    sky.cloudCover = 0;
    sky.haze = core::Color::fromHex(0x223040);
    sky.hazeDistance = 400;
}

void platformOf(scene::World& world, scene::Object& stage) {
    scene::Object& platform = world.create("Platform", &stage);
    meshOn(platform, render::shapes::cylinder(kStageRadius, 0.24f, 48), flat(core::Color::fromHex(0x33465C), 0.3f));
    platform.setLocalPosition({0, -0.12f, 0});
    scene::Object& rim = world.create("Rim", &stage);
    meshOn(rim, render::shapes::cylinder(kStageRadius + 0.06f, 0.06f, 48), flat(core::Color::fromHex(0xFFB020), 0.5f));
    rim.setLocalPosition({0, -0.2f, 0});
    scene::Object& floor = world.create("Floor", &stage);
    meshOn(floor, render::shapes::plane({30, 30}), flat(core::Color::fromHex(0x223040), 0.05f));
    floor.setLocalPosition({0, -0.24f, 0});
}

// The player's rifle in its skin and stickers, or the plain one while none is chosen.
std::optional<weapons::WeaponGenerated> playersRifle() {
    const std::string record = weapons::ReturnWeaponURLforCurrentWeapon::returnWeaponURLfromIndex(kStageWeaponIndex);
    if (const std::optional<weapons::ReadWeapon> read = weapons::readWeaponURL(record); read && read->isCatalogued)
        return read->weapon;
    return std::nullopt;
}

// What a promotion puts in the soldier's hands: the rifle in the first skin of the Special tier, the best a case can
// hold.
std::optional<weapons::WeaponGenerated> promotionRifle() {
    for (const weapons::WeaponVisualData* entry :
         weapons::AllWeaponsVisualData::generatedList(weapons::WeaponTier::Special))
        if (entry->modelOfTheWeapon == kStageWeapon) {
            weapons::WeaponGenerated rifle;
            rifle.uniqueName = entry->uniqueName;
            rifle.tierOfWeapon = weapons::WeaponTier::Special;
            rifle.modelOfWeapon = kStageWeapon;
            return rifle;
        }
    return std::nullopt;
}

scene::Object* stageRifle(scene::Object& holder, const std::optional<weapons::WeaponGenerated>& dressedAs) {
    const weapons::BuiltWeaponModel built = weapons::buildWeaponModel(holder, kStageWeapon, {.withClips = false});
    if (!built.root) return nullptr;
    weapons::HighPolyWeaponVisual& dresser = weapons::addMenuDresser(built, kStageWeapon);
    if (dressedAs) dresser.setVisualsOnWeapon(*dressedAs);
    return built.root;
}

// The soldier of the side the player last chose, at ease with the rifle.
void soldierOn(scene::World& world, scene::Object& slot, const std::optional<weapons::WeaponGenerated>& rifleAs) {
    const std::string_view side = state::GlobalVars.teamChoosed == "Team2" ? "Team2" : "Team1";
    std::optional<character::SpawnedSoldier> soldier =
        character::spawn(world, side, &slot, {.controller = character::kStageController, .hitZones = false});
    if (!soldier) return;
    soldier->root.setLocalEulerAngles({0, kSoldierYaw, 0});
    const weapons::WeaponShape* shape = weapons::WeaponShapes::get(weapons::WeaponShapes::fileOf(kStageWeapon));
    scene::Object* rifle = shape ? stageRifle(soldier->root, rifleAs) : nullptr;
    if (!rifle) return;
    const auto mount = [&](std::string_view name) {
        const model::Mount* found = shape->model.mount(name);
        return found ? shape->model.mountPosition(*found) : Vec3{};
    };
    soldier->soldier.hold(*rifle, mount("rightHand"), mount("leftHand"), mount("magazine"));
}

// The promotion's model, made the first time a promotion shows it: most runs have none.
// Its uniform is lacquered in the Special tier's gold, with a sheen, so that it reads at a glance as the sale's.
class PromotionSoldier : public scene::Behaviour {
protected:
    void onEnable() override {
        if (object().childCount() > 0) return;
        soldierOn(world(), object(), promotionRifle());
        if (auto* body = object().getInChildren<render::SkinnedMeshRenderer>()) {
            render::Material& lacquer = body->material();
            lacquer.color = kPromotionLacquer;
            lacquer.specular = 0.45f;
            lacquer.glossiness = 28;
        }
    }
};

} // namespace

HomeStageParts homeStage(scene::World& world) {
    scene::Object& stage = world.create("HomeStage");
    stage.setPosition(kStagePlace);
    lightTheStage(world);
    platformOf(world, stage);

    scene::Object& soldierSlot = world.create("SoldierSlot", &stage);
    soldierOn(world, soldierSlot, playersRifle());
    scene::Object& promotionSlot = world.create("PromotionSoldierSlot", &stage);
    promotionSlot.setActive(false);
    promotionSlot.add<PromotionSoldier>();

    scene::Object& cameraObject = world.create("StageCamera", &stage);
    cameraObject.setLocalPosition({0, 1.35f, 4.6f});
    cameraObject.lookAt(kStagePlace + Vec3{0, 0.95f, 0});
    auto& camera = cameraObject.add<render::Camera>();
    camera.fieldOfView = 34;
    camera.onlyInOverlay = true;
    camera.clearFlags = render::ClearFlags::Sky;
    return {stage, soldierSlot, promotionSlot, camera};
}

} // namespace scenes::main_menu
