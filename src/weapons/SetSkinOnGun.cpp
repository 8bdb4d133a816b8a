/*
 * Picks a skin name at each enabling, turns it into a texture path and paints that texture on the
 * weapon's renderers. Names are matched by containing the weapon's own name, both for pick-ups and
 * for selected skins. While a picked-up skin is the source, an event subscription leads back to
 * the selected skin; disabling ends it.
 */
#include "weapons/SetSkinOnGun.h"

#include "platform/core/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "weapons/BodyPart.h"
#include "weapons/CreateVisualWeaponFromData.h"
#include "weapons/GlobalDataForSkins.h"
#include "weapons/WeaponDressing.h"
#include "weapons/WeaponModelBuilder.h"

namespace weapons {

using state::GlobalVars;

std::vector<render::Renderer*> SetSkinOnGun::skinRenderersOf(const scene::Object& object) {
    // A renderer on the object itself is the whole answer. The search below it includes inactive
    // parts, so a part shown later already wears the skin.
    if (render::Renderer* own = rendererOf(object)) return {own};
    std::vector<render::Renderer*> renderers;
    object.walk(scene::Inactive::Include, [&](const scene::Object& below) {
        if (below.get<BodyPart>())
            if (render::Renderer* renderer = rendererOf(below)) renderers.push_back(renderer);
        return true;
    });
    return renderers;
}

bool SetSkinOnGun::applySkinName(std::string_view skinName) {
    const std::string path = GlobalDataForSkins::pathOfSkinName(uniqueNameOfWeapon, skinName);
    if (path.empty()) return false;
    const render::TexturePtr texture = dressing::loadTexture(object(), path);
    const std::vector<render::Renderer*> renderers = skinRenderersOf(object());
    for (render::Renderer* renderer : renderers) {
        renderer->material().setTexture(render::kMainTexture, texture);
        // White lets the texture show its own colours; with no texture the part keeps its colour.
        if (texture) renderer->material().color = core::kWhite;
    }
    return !renderers.empty();
}

void SetSkinOnGun::setYouOwnSkin() {
    // Each match is applied in turn, so the last one that can be applied stays.
    for (const std::string& selected : GlobalVars.skinsSelectedArr)
        if (core::contains(selected, uniqueNameOfWeapon)) applySkinName(selected);
}

void SetSkinOnGun::onEnable() {
    // On a first-person weapon the record the player holds keeps its own skin; only its base look takes this one.
    if (const auto* dresser = object().get<CreateVisualWeaponFromData>(); dresser && !dresser->showsBaseWeapon())
        return;
    const auto fromPickup = [&](const std::string& taken, core::Event<>& changed) {
        if (core::contains(taken, uniqueNameOfWeapon)) applySkinName(taken);
        changed.subscribe(this, &SetSkinOnGun::setYouOwnSkin);
    };
    if (canWeaponBePicked && isWeaponPistol && !GlobalVars.pistolWeaponTookWithSkin.get().empty()) {
        fromPickup(GlobalVars.pistolWeaponTookWithSkin.get(), GlobalVars.PistolWeaponHasBeenTaken);
    } else if (canWeaponBePicked && !isWeaponPistol && !GlobalVars.heavyWeaponTookWithSkin.get().empty()) {
        fromPickup(GlobalVars.heavyWeaponTookWithSkin.get(), GlobalVars.HeavyWeaponHasBeenTaken);
    } else {
        setYouOwnSkin();
    }
}

void SetSkinOnGun::onDisable() {
    // At most one of these was subscribed at the enabling, and the public flags may have changed
    // since, so both are dropped.
    GlobalVars.PistolWeaponHasBeenTaken.unsubscribe(this, &SetSkinOnGun::setYouOwnSkin);
    GlobalVars.HeavyWeaponHasBeenTaken.unsubscribe(this, &SetSkinOnGun::setYouOwnSkin);
}

} // namespace weapons
