/*
 * Shows the requested weapon in a holder, building its model on first request and keeping it in a
 * list for later ones. A request activates the entries that fit the weapon, deactivates the rest,
 * and only then dresses the result. An optional sway turns the holder, not the model, so the
 * model's own default pose stays untouched.
 */
#include "weapons/ShowHighPolyWeaponController.h"

#include "platform/core/EnumNames.h"
#include "platform/scene/World.h"
#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/WeaponDressers.h"
#include "weapons/WeaponModelBuilder.h"

#include <cmath>

namespace weapons {
namespace {

// The length fits the larger of depth and height, and a positive height can only shrink the
// result: a model 0.5 deep and 0.2 high, with length 2 and height 0.6, gets 4, then min(4, 3) = 3.
void frame(scene::Object& root, const WeaponShape& shape, float length, float height) {
    const core::Vec3 low = shape.model.boundsMin;
    const core::Vec3 high = shape.model.boundsMax;
    const float longest = std::max({high.z - low.z, high.y - low.y, 1e-3f});
    float scale = length / longest;
    if (height > 0) scale = std::min(scale, height / std::max(high.y - low.y, 1e-3f));
    root.setLocalScale(core::Vec3{scale});
    root.setLocalEulerAngles({0, -90, 0});
    // The model's centre, turned and scaled as the root turns and scales it, goes to the holder's origin.
    const core::Vec3 centre = (low + high) * 0.5f * scale;
    root.setLocalPosition(-(root.localRotation() * centre));
}

} // namespace

scene::Object& ShowHighPolyWeaponController::holder() { return weaponsHolder ? *weaponsHolder : object(); }

HighPolyWeaponVisual* ShowHighPolyWeaponController::build(WeaponModel model, SubWeaponModel kind) {
    const std::string file = WeaponShapes::fileOf(model, kind);
    const WeaponShape* shape = file.empty() ? nullptr : WeaponShapes::get(file);
    if (!shape) return nullptr;
    scene::Object& slot = world().create(std::string{core::nameOf(model)}, &holder());
    const BuiltWeaponModel built = buildWeaponModel(slot, model, {.withAttachables = true, .withClips = false});
    if (!built.root) {
        // The slot was made for this model alone, so a failed build removes it.
        slot.destroy();
        return nullptr;
    }
    // Framed before the dresser takes its pose, which it returns to each time it is shown.
    frame(*built.root, *shape, frameLength, frameHeight);
    HighPolyWeaponVisual& visual = addMenuDresser(built, model, kind);
    // A model built for no particular kind keeps its parts as the builder left them.
    if (kind != SubWeaponModel::None)
        for (const ConnectSubmodelWeaponWithSceneObject& entry : built.subModels)
            for (const auto& part : entry.subModelOfWeapon3DParts)
                if (part) part->setActive(entry.subModel == kind);
    return &visual;
}

HighPolyWeaponVisual* ShowHighPolyWeaponController::setAndReturnWeapon_3D_Object(const WeaponGenerated& weapon) {
    // An entry without a kind serves every kind of its model.
    const auto fits = [&](const HighPolyWeaponVisual& entry) {
        return entry.modelOfWeapon == weapon.modelOfWeapon &&
               (entry.subModelOfWeapon == SubWeaponModel::None || entry.subModelOfWeapon == weapon.subModelOfWeapon);
    };
    const bool known =
        std::ranges::any_of(listOfWeaponsHighPoly, [&](const auto& entry) { return entry && fits(*entry); });
    if (!known)
        if (HighPolyWeaponVisual* made = build(weapon.modelOfWeapon, weapon.subModelOfWeapon))
            listOfWeaponsHighPoly.emplace_back(made);
    HighPolyWeaponVisual* result = nullptr;
    for (const auto& entry : listOfWeaponsHighPoly) {
        if (!entry) continue;
        const bool shown = fits(*entry);
        entry->object().setActive(shown);
        if (shown) result = entry.get();
    }
    if (!result) return nullptr;
    // The dressing comes after the activation, since a model being shown or hidden resets its
    // pose.
    result->setVisualsOnWeapon(weapon);
    if (swayDegrees > 0) {
        shownFor_ = 0;
        holder().setLocalRotation(core::Quat{1, 0, 0, 0});
    }
    return result;
}

void ShowHighPolyWeaponController::onUpdate() {
    if (swayDegrees <= 0) return;
    shownFor_ += time().delta();
    // With `swaySeconds` at 4, one second gives a quarter of the sine's cycle, the full
    // `swayDegrees`. The floor of 0.1 avoids dividing by zero.
    const float phase = shownFor_ / std::max(swaySeconds, 0.1f) * glm::two_pi<float>();
    holder().setLocalRotation(core::angleAxis(swayDegrees * std::sin(phase), core::kUp));
}

} // namespace weapons
