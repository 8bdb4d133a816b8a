/*
 * Keeps one dressed model per weapon model and kind, and shows the one asked for last. A request
 * first walks the built list, hiding what does not match, and builds, frames and dresses a new
 * model only when no living match is found. The per-frame update then turns the shared holder, so
 * the sway applies to whichever model is active.
 */
#include "rewards/cases/CaseWeaponStage.h"

#include "platform/scene/World.h"

#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/WeaponDressers.h"
#include "weapons/WeaponModelBuilder.h"
#include <cmath>

namespace rewards::cases {

namespace {

// Seen from its left side, the muzzle to the right, a little from above.
void frame(scene::Object& root, const weapons::WeaponShape& shape, float length) {
    const core::Vec3 low = shape.model.boundsMin;
    const core::Vec3 high = shape.model.boundsMax;
    // Only height and z length count, since x is the depth towards the viewer after the turn. The
    // 1e-3 floor keeps empty bounds from dividing by zero. With z from -0.2 to 0.6 and a length of
    // 0.85, the scale is 0.85 / 0.8 = 1.0625.
    const float longest = std::max({high.z - low.z, high.y - low.y, 1e-3f});
    const float scale = length / longest;
    root.setLocalScale(core::Vec3{scale});
    root.setLocalEulerAngles({0, -90, 0});
    // The model's centre, turned and scaled as the root turns and scales it, goes to the holder's origin.
    const core::Vec3 centre = (low + high) * 0.5f * scale;
    root.setLocalPosition(-(root.localRotation() * centre));
}

} // namespace

weapons::HighPolyWeaponVisual* CaseWeaponStage::setAndReturnWeapon_3D_Object(const weapons::WeaponGenerated& weapon) {
    if (!weaponsHolder) return nullptr;
    weapons::HighPolyWeaponVisual* chosen = nullptr;
    for (const Built& entry : built_) {
        // An entry whose visual has been destroyed is passed over, so its weapon is built again
        // below.
        if (!entry.visual) continue;
        const bool match = entry.model == weapon.modelOfWeapon && entry.kind == weapon.subModelOfWeapon;
        entry.visual->object().setActive(match);
        if (match) chosen = entry.visual.get();
    }
    if (!chosen) {
        scene::Object& holder = world().create("WeaponOnShow", weaponsHolder.get());
        const weapons::BuiltWeaponModel model =
            weapons::buildWeaponModel(holder, weapon.modelOfWeapon, {.withAttachables = true, .withClips = false});
        if (!model.root) {
            // Drops the empty holder, so failed builds do not pile up under weaponsHolder.
            holder.destroy();
            return nullptr;
        }
        // Framed before the dresser takes its pose, which it returns to each time it is shown.
        const std::string file = weapons::WeaponShapes::fileOf(weapon.modelOfWeapon, weapon.subModelOfWeapon);
        if (const weapons::WeaponShape* shape = weapons::WeaponShapes::get(file))
            frame(*model.root, *shape, frameLength);
        chosen = &weapons::addMenuDresser(model, weapon.modelOfWeapon, weapon.subModelOfWeapon);
        // Shows the parts of the asked kind and hides those of its siblings; with None the parts
        // stay as they were built.
        for (const weapons::ConnectSubmodelWeaponWithSceneObject& entry : model.subModels)
            if (weapon.subModelOfWeapon != weapons::SubWeaponModel::None)
                for (const auto& part : entry.subModelOfWeapon3DParts)
                    if (part) part->setActive(entry.subModel == weapon.subModelOfWeapon);
        built_.push_back({weapon.modelOfWeapon, weapon.subModelOfWeapon, *chosen});
    }
    chosen->object().setActive(true);
    chosen->setVisualsOnWeapon(weapon);
    // Restarting the sway at zero makes each weapon start exactly side-on.
    shownFor_ = 0;
    weaponsHolder->setLocalRotation(core::Quat{1, 0, 0, 0});
    return chosen;
}

void CaseWeaponStage::onUpdate() {
    if (!weaponsHolder) return;
    shownFor_ += time().delta();
    // At 1.75 s of a 7 s sway the phase is a quarter turn, the sine is 1 and the holder stands at
    // the full 28 degrees. The 0.1 floor avoids a division by zero.
    const float phase = shownFor_ / std::max(swaySeconds, 0.1f) * glm::two_pi<float>();
    weaponsHolder->setLocalRotation(core::angleAxis(swayDegrees * std::sin(phase), core::kUp));
}

} // namespace rewards::cases
