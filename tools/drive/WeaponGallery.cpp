#include "drive/WeaponGallery.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/MovingPart.h"
#include "weapons/WeaponDressers.h"

namespace drive {
namespace {

using core::Vec3;
using weapons::WeaponModel;
using weapons::WeaponTier;

constexpr float kCameraDistance = 6.2f;
constexpr float kFieldOfView = 40;
constexpr float kFill = 0.86f;        // The share of a cell's width or height that its weapon takes.
constexpr float kCloseUpFill = 0.66f; // The rifle and its silencer together.
constexpr core::Color kBackdrop = core::Color::fromHex(0x17212C);
constexpr core::Color kLabel = core::Color::fromHex(0x93A4B7);

const std::vector<WeaponModel> kGuns{
    WeaponModel::Glock, WeaponModel::USP,       WeaponModel::Fiveseven,     WeaponModel::Tec9,  WeaponModel::Deagle,
    WeaponModel::Mac10, WeaponModel::M3Super90, WeaponModel::BM4,           WeaponModel::UMP45, WeaponModel::P90,
    WeaponModel::MP5S,  WeaponModel::AUG,       WeaponModel::FrenchAssault, WeaponModel::AK47,  WeaponModel::M4A1,
    WeaponModel::SG556, WeaponModel::Scout,     WeaponModel::Magnum};

struct Cell {
    Vec3 centre;
    core::Vec2 size;
};

// A record of the model in the tier, with its first entry of that tier and these stickers and attachables.
std::optional<weapons::WeaponGenerated> recordOf(WeaponModel model, WeaponTier tier, weapons::SubWeaponModel kind,
                                                 std::vector<core::Vec2> stickers = {}, std::string combination = {}) {
    for (const weapons::WeaponVisualData* entry : weapons::AllWeaponsVisualData::generatedList(tier)) {
        if (entry->modelOfTheWeapon != model) continue;
        if (kind != weapons::SubWeaponModel::None && entry->subModelOfTheWeapon != kind) continue;
        weapons::WeaponGenerated record;
        record.uniqueName = entry->uniqueName;
        record.tierOfWeapon = tier;
        record.modelOfWeapon = model;
        record.subModelOfWeapon = entry->subModelOfTheWeapon;
        record.stickersOnWeapon = std::move(stickers);
        record.attachablesOfWeaponUniqueName = std::move(combination);
        record.killsMade = 1337;
        return record;
    }
    return std::nullopt;
}

// The combination of the model that holds both a silencer and a tracker.
std::string fullCombination(WeaponModel model) {
    const weapons::AllWeaponsVisualData* catalogue = weapons::AllWeaponsVisualData::Instance();
    if (!catalogue) return {};
    for (const weapons::WeaponAttachablesForModel& entry : catalogue->weaponsAttachablesDataList) {
        if (entry.modelOfWeapon != model) continue;
        for (const weapons::WeaponAttachablesCombination& combination : entry.weaponsAttachablesCombinationList)
            if (combination.weaponsAttachablesDataList.size() == 2)
                return combination.uniqueNameOfAttachableCombination;
    }
    return {};
}

void label(scene::World& world, const Cell& cell, std::string text) {
    scene::Object& object = world.create("Label");
    object.setPosition(cell.centre + Vec3{0, -cell.size.y * 0.5f + 0.03f, -0.2f});
    object.addConfigured<render::TextMesh>([&](render::TextMesh& mesh) {
        mesh.text = std::move(text);
        mesh.lineHeight = 0.065f;
        mesh.color = kLabel;
    });
}

// Hands are seen as their wearer sees them: fingers towards the camera, backs of the hands up and tilted to it, so
// that the sleeves run away into the distance and the gloves and fingers take the cell.
void frameHands(scene::Object& root, const weapons::WeaponShape& shape, const Cell& cell) {
    constexpr float kTilt = -40;
    const core::Vec3 low = shape.model.boundsMin;
    const core::Vec3 high = shape.model.boundsMax;
    const float scale =
        std::min(cell.size.x * kFill / std::max(high.x - low.x, 1e-3f), cell.size.y * 1.4f / (high.z - low.z));
    const core::Quat turn = core::angleAxis(kTilt, {1, 0, 0}) * core::angleAxis(180, {0, 1, 0});
    // The hands' end of the model at the cell's centre; the sleeves reach back out of the picture's plane.
    const Vec3 hands{(low.x + high.x) / 2, (low.y + high.y) / 2, high.z - 0.12f};
    root.setLocalScale(Vec3{scale});
    root.setRotation(turn);
    root.setPosition(cell.centre + Vec3{0, -0.03f, 0} - turn * (hands * scale));
}

// Scales and places a built model so that it fills its cell, seen from its left side (the one the player sees, which
// carries the stickers), forward to the left.
void frame(scene::Object& root, const weapons::WeaponShape& shape, const Cell& cell, float fill) {
    const core::Vec3 low = shape.model.boundsMin;
    const core::Vec3 high = shape.model.boundsMax;
    const float length = std::max(high.z - low.z, 1e-3f);
    const float height = std::max(high.y - low.y, 1e-3f);
    const float scale = std::min(cell.size.x * fill / length, cell.size.y * fill * 0.8f / height);
    root.setLocalScale(Vec3{scale});
    if (shape.model.category == "Hands") {
        frameHands(root, shape, cell);
        return;
    }
    root.setEulerAngles({0, -90, 0});
    root.setPosition(cell.centre + Vec3{scale * (low.z + high.z) / 2, 0.04f - scale * (low.y + high.y) / 2, 0});
}

// Builds the model, dresses it as the menus do, and frames it in its cell.
void show(scene::World& world, WeaponModel model, weapons::SubWeaponModel kind, const Cell& cell,
          const std::optional<weapons::WeaponGenerated>& record, std::string name, float fill = kFill) {
    scene::Object& holder = world.create(name);
    const weapons::BuiltWeaponModel built = weapons::buildWeaponModel(holder, model);
    if (!built.root) return;
    weapons::HighPolyWeaponVisual& visual = weapons::addMenuDresser(built, model, kind);
    for (const weapons::ConnectSubmodelWeaponWithSceneObject& entry : built.subModels)
        if (kind != weapons::SubWeaponModel::None)
            for (const auto& part : entry.subModelOfWeapon3DParts)
                if (part) part->setActive(entry.subModel == kind);
    if (record) visual.setVisualsOnWeapon(*record);
    const std::string file = weapons::WeaponShapes::fileOf(model, kind);
    if (const weapons::WeaponShape* shape = weapons::WeaponShapes::get(file)) frame(*built.root, *shape, cell, fill);
    label(world, cell, std::move(name));
}

// Fingers at rest, each a little more curled than the one before, as hands that hold nothing.
void relax(scene::Object& hands) {
    hands.walk(scene::Inactive::Include, [](scene::Object& object) {
        if (auto* part = object.get<weapons::MovingPart>()) {
            const std::string& name = object.name();
            float share = name.find("Index") != std::string::npos    ? 0.2f
                          : name.find("Middle") != std::string::npos ? 0.28f
                          : name.find("Ring") != std::string::npos   ? 0.36f
                          : name.find("Little") != std::string::npos ? 0.44f
                                                                     : 0.22f;
            part->setShare(share);
        }
        return true;
    });
}

std::vector<Cell> row(float y, int count, float width, float height) {
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        cells.push_back({Vec3{(static_cast<float>(index) - static_cast<float>(count - 1) / 2) * width, y, 0},
                         core::Vec2{width, height}});
    return cells;
}

void buildGallery(scene::World& world) {
    world.system<render::Graphics>().sky = render::Sky{};
    constexpr std::array kTiers{WeaponTier::Common, WeaponTier::Rare, WeaponTier::Epic, WeaponTier::Special};

    // Every gun in a skin of a tier that cycles along the sheet.
    std::vector<Cell> cells;
    for (float y : {1.78f, 1.14f, 0.5f})
        for (const Cell& cell : row(y, 6, 1.16f, 0.62f))
            cells.push_back(cell);
    for (std::size_t index = 0; index < kGuns.size(); ++index) {
        const WeaponModel model = kGuns[index];
        show(world, model, weapons::SubWeaponModel::None, cells[index],
             recordOf(model, kTiers[index % kTiers.size()], weapons::SubWeaponModel::None),
             std::string{core::nameOf(model)});
    }

    // The knife kinds, the grenade and both pairs of hands.
    const std::vector<Cell> small = row(-0.2f, 8, 0.87f, 0.5f);
    const std::array kKnives{weapons::SubWeaponModel::Bajonett, weapons::SubWeaponModel::Karambit,
                             weapons::SubWeaponModel::PushKnives, weapons::SubWeaponModel::Huntsman,
                             weapons::SubWeaponModel::Butterfly};
    for (std::size_t index = 0; index < kKnives.size(); ++index)
        show(world, WeaponModel::Melee, kKnives[index], small[index],
             recordOf(WeaponModel::Melee, kTiers[(index + 1) % kTiers.size()], kKnives[index]),
             std::string{core::nameOf(kKnives[index])});
    show(world, WeaponModel::FragGrenade, weapons::SubWeaponModel::None, small[5], std::nullopt, "FragGrenade");
    show(world, WeaponModel::CT_Hands, weapons::SubWeaponModel::None, small[6],
         recordOf(WeaponModel::CT_Hands, WeaponTier::Base, weapons::SubWeaponModel::None), "CT_Hands");
    show(world, WeaponModel::T_Hands, weapons::SubWeaponModel::None, small[7],
         recordOf(WeaponModel::T_Hands, WeaponTier::Base, weapons::SubWeaponModel::None), "T_Hands");
    for (const char* hands : {"CT_Hands", "T_Hands"})
        if (scene::Object* object = world.findByName(hands)) relax(*object);

    // One rifle in every tier, close up, each with two stickers, a silencer and a kill tracker.
    constexpr std::array kAllTiers{WeaponTier::Base, WeaponTier::Common, WeaponTier::Rare, WeaponTier::Epic,
                                   WeaponTier::Special};
    const std::vector<Cell> close = row(-1.2f, 5, 1.4f, 0.95f);
    for (std::size_t index = 0; index < kAllTiers.size(); ++index) {
        const std::vector<core::Vec2> stickers{{0, static_cast<float>(index * 4)},
                                               {1, static_cast<float>(index * 4 + 2)}};
        show(world, WeaponModel::AK47, weapons::SubWeaponModel::None, close[index],
             recordOf(WeaponModel::AK47, kAllTiers[index], weapons::SubWeaponModel::None, stickers,
                      fullCombination(WeaponModel::AK47)),
             std::string{core::nameOf(kAllTiers[index])}, kCloseUpFill);
    }

    scene::Object& eye = world.create("Main Camera");
    eye.setTag(render::kMainCameraTag);
    eye.setPosition({0, 0.28f, -kCameraDistance});
    eye.addConfigured<render::Camera>([](render::Camera& camera) {
        camera.fieldOfView = kFieldOfView;
        camera.clearFlags = render::ClearFlags::SolidColor;
        camera.background = kBackdrop;
    });
}

} // namespace

void registerWeaponGallery(scene::Registry& registry) { registry.addScene(kWeaponGallery, buildGallery); }

} // namespace drive
