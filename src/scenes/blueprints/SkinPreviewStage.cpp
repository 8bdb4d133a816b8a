/*
 * Builds a stage of floor, turntable, slot and camera, and shows one weapon model on it at a time.
 * show() builds a model when the object's name changes or no model stands, then puts the skin on
 * it. frame() follows each build and measures the new model before it has a scale or offset of its
 * own. skinPreviewStage() sets the slot, without which show() builds nothing.
 */
#include "scenes/blueprints/SkinPreviewStage.h"

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/World.h"
#include "weapons/RotateObjectController.h"
#include "weapons/SetSkinOnGun.h"
#include "weapons/SkinTableModel.h"
#include "weapons/WeaponModelBuilder.h"

#include <algorithm>

namespace scenes::blueprints {

namespace {

using core::Vec3;

constexpr Vec3 kStagePlace{0, -400, 0};
// The camera stands about 2.61 units from the slot, where 30 degrees span some 1.4 units: room for
// a model whose longest side is 1.
constexpr float kFieldOfView = 30;

render::MaterialPtr flat(core::Color color, float specular) {
    auto material = std::make_shared<render::Material>(nullptr, color);
    material->specular = specular;
    return material;
}

} // namespace

void SkinPreviewStage::show(std::string_view objectName, std::string_view skin) {
    if (objectName != object_ || !model_) {
        if (model_) model_->destroyNow();
        object_ = objectName;
        const std::optional<weapons::SkinTableModel> entry = weapons::skinTableModel(objectName);
        // Without a table entry or a slot nothing is built, and the skin is left untouched too.
        if (!entry || !slot) return;
        scene::Object& holder = world().create("PreviewModel", slot.get());
        model_ = holder;
        const weapons::BuiltWeaponModel built =
            weapons::buildWeaponModel(holder, entry->model, {.withAttachables = false, .withClips = false});
        // Of each kind's parts the first is switched: on for the entry's own kind, off for the
        // others.
        for (const auto& kind : built.subModels)
            if (!kind.subModelOfWeapon3DParts.empty() && kind.subModelOfWeapon3DParts.front())
                kind.subModelOfWeapon3DParts.front()->setActive(kind.subModel == entry->kind);
        auto& skinner = holder.add<weapons::SetSkinOnGun>();
        skinner.uniqueNameOfWeapon = objectName;
        frame();
    }
    skin_ = skin;
    if (model_)
        if (auto* skinner = model_->get<weapons::SetSkinOnGun>())
            if (!skinner->applySkinName(skin)) core::logWarning("The skin {} cannot be shown on {}", skin, object_);
}

void SkinPreviewStage::frame() {
    // The model's box in the slot's space, so that it can be centred and sized to the view.
    render::Bounds box{Vec3{1e9f}, Vec3{-1e9f}};
    bool any = false;
    // Going through the slot's inverse keeps the stage's far place and the turntable's present
    // turn out of the measured box.
    const core::Mat4 toSlot = glm::inverse(slot->worldMatrix());
    for (render::MeshRenderer* renderer : model_->getAllInChildren<render::MeshRenderer>()) {
        if (!renderer->mesh()) continue;
        const render::Bounds bounds = renderer->mesh()->bounds().transformed(toSlot * renderer->object().worldMatrix());
        box.min = glm::min(box.min, bounds.min);
        box.max = glm::max(box.max, bounds.max);
        any = true;
    }
    // Without a mesh the box is still inside out, so no size can be taken from it.
    if (!any) return;
    // The longest side becomes one unit; the lower limit of 0.05 keeps the scale at 20 or less.
    const float size = std::max({box.max.x - box.min.x, box.max.y - box.min.y, box.max.z - box.min.z, 0.05f});
    const float scale = 1.0f / size;
    model_->setLocalScale(Vec3{scale});
    // The offset is in the slot's space, so the centre is scaled too: a centre at 2 in a model 4
    // long moves by -2 * 0.25 = -0.5.
    model_->setLocalPosition(-box.centre() * scale);
}

scene::Object& skinPreviewStage(scene::World& world) {
    scene::Object& stage = world.create("SkinPreviewStage");
    stage.setPosition(kStagePlace);
    scene::Object& floor = world.create("Floor", &stage);
    auto& floorRenderer = floor.add<render::MeshRenderer>();
    floorRenderer.setMesh(std::make_shared<render::Mesh>(render::shapes::cylinder(0.8f, 0.04f, 48)));
    floorRenderer.setSharedMaterial(flat(core::Color::fromHex(0x223040), 0.3f));
    floor.setLocalPosition({0, -0.42f, 0});
    // The slot turns the model's side to the camera; a drag turns it further.
    scene::Object& turntable = world.create("Turntable", &stage);
    scene::Object& slot = world.create("Slot", &turntable);
    slot.setLocalRotation(glm::angleAxis(glm::radians(90.0f), core::kUp));
    // The drag turns the slot's parent, so the slot keeps its quarter turn and a newly built model
    // takes over the present turn.
    turntable.add<weapons::RotateObjectController>().objToRotate = turntable;
    scene::Object& cameraObject = world.create("PreviewCamera", &stage);
    cameraObject.setLocalPosition({0, 0.25f, 2.6f});
    // The target is the stage's place in the world, while the position above is relative to the
    // stage.
    cameraObject.lookAt(kStagePlace);
    auto& camera = cameraObject.add<render::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.onlyInOverlay = true;
    camera.clearFlags = render::ClearFlags::Sky;
    auto& preview = stage.add<SkinPreviewStage>();
    preview.slot = slot;
    preview.camera = camera;
    return stage;
}

} // namespace scenes::blueprints
