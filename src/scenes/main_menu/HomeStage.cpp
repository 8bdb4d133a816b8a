#include "scenes/main_menu/HomeStage.h"

#include "platform/model/ModelFile.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"

namespace scenes::main_menu {

namespace {

using core::Vec3;

// The stage stands far below the maps' ground, out of any other camera's way.
constexpr Vec3 kStagePlace{0, -200, 0};
constexpr float kStageRadius = 1.0f;
constexpr std::string_view kStageWeapon = "AK47";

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

// Metal and grips keep their own colours and shine; the body takes the stage's warm wood.
render::MaterialPtr materialOf(const model::Part& part) {
    switch (part.surface) {
    case model::Surface::Metal: return flat(part.color, 0.6f);
    case model::Surface::Glass: return flat(part.color, 0.9f);
    case model::Surface::Body: return flat(part.color, 0.2f);
    default: return flat(part.color, 0.08f);
    }
}

void placeModel(scene::World& world, scene::Object& parent, const model::ModelMesh& model) {
    std::vector<scene::Object*> objects;
    for (const model::Part& part : model.parts) {
        scene::Object& object = world.create(part.name);
        object.setParent(part.parent < 0 ? &parent : objects[static_cast<std::size_t>(part.parent)],
                         scene::Keep::LocalPose);
        object.setLocalPosition(part.position);
        object.setLocalRotation(part.rotation);
        meshOn(object, part.mesh, materialOf(part));
        objects.push_back(&object);
    }
}

} // namespace

HomeStageParts homeStage(scene::World& world) {
    scene::Object& stage = world.create("HomeStage");
    stage.setPosition(kStagePlace);

    scene::Object& platform = world.create("Platform", &stage);
    meshOn(platform, render::shapes::cylinder(kStageRadius, 0.24f, 48), flat(core::Color::fromHex(0x2A3A4C), 0.3f));
    platform.setLocalPosition({0, -0.12f, 0});
    scene::Object& rim = world.create("Rim", &stage);
    meshOn(rim, render::shapes::cylinder(kStageRadius + 0.06f, 0.06f, 48), flat(core::Color::fromHex(0xFFB020), 0.5f));
    rim.setLocalPosition({0, -0.2f, 0});
    scene::Object& floor = world.create("Floor", &stage);
    meshOn(floor, render::shapes::plane({30, 30}), flat(core::Color::fromHex(0x17212C), 0.05f));
    floor.setLocalPosition({0, -0.24f, 0});

    scene::Object& weapon = world.create("StageWeapon", &stage);
    if (const std::optional<model::ModelMesh> model = model::loadModel(model::modelPath(kStageWeapon))) {
        placeModel(world, weapon, *model);
        // Upright on its stock, the muzzle up and leaning back a little, its side turned towards the camera.
        const float length = model->boundsMax.z - model->boundsMin.z;
        weapon.setLocalRotation(glm::angleAxis(glm::radians(75.0f), core::kUp) *
                                glm::angleAxis(glm::radians(-78.0f), core::kRight));
        weapon.setLocalScale(Vec3{1.4f});
        weapon.setLocalPosition({0.3f, 0.62f * length, 0.2f});
    }
    scene::Object& soldierSlot = world.create("SoldierSlot", &stage);
    soldierSlot.setLocalPosition({-0.5f, 0, 0});

    scene::Object& cameraObject = world.create("StageCamera", &stage);
    cameraObject.setLocalPosition({0, 1.3f, 4.4f});
    cameraObject.lookAt(kStagePlace + Vec3{0, 0.7f, 0});
    auto& camera = cameraObject.add<render::Camera>();
    camera.fieldOfView = 38;
    camera.onlyInOverlay = true;
    camera.clearFlags = render::ClearFlags::Sky;
    return {stage, soldierSlot, camera};
}

} // namespace scenes::main_menu
