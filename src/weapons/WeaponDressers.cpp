/*
 * Wires a freshly built weapon model to the component that will dress it, one function for each
 * use: first person, menu, bot and pickup. Each adds its dresser to the built root, which must be
 * set, and fills in the model with its kinds or their renderers. Behaviours on the attachables are
 * added in the same pass, as they need objects from the built tree. Nothing is dressed here; that
 * waits for a record.
 */
#include "weapons/WeaponDressers.h"

#include "platform/audio/SoundLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Object.h"
#include "weapons/BodyPart.h"
#include "weapons/CreateVisualWeaponFromData.h"
#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/HighPolyWeaponVisualKillTrackController.h"
#include "weapons/KillTrackAttachableController.h"
#include "weapons/SetSkinOnBotGun.h"
#include "weapons/SilencerAttachableController.h"
#include "weapons/SkinOnGunThrowed.h"
#include "weapons/WeaponMoves.h"

namespace weapons {

CreateVisualWeaponFromData& addFirstPersonDresser(const BuiltWeaponModel& built, WeaponModel model) {
    scene::Object& root = *built.root;
    const WeaponMoves moves = WeaponMoves::of(model);
    for (const ConnectSubmodelWeaponWithSceneObject& kind : built.subModels) {
        for (const ConnectAttachableWeaponWithSceneObject& slot : kind.attachablesForWeapon) {
            // A slot may have no object; it stays in the list that the dresser copies below, but
            // gets no behaviour.
            if (!slot.attachable3D) continue;
            scene::Object& attachable = *slot.attachable3D;
            if (slot.attachableType == WeaponAttachableType::Silencer) {
                attachable.addConfigured<SilencerAttachableController>([&](SilencerAttachableController& silencer) {
                    // The silencer looks for its fire control from this root upwards, so the
                    // control may sit on the root's parents.
                    silencer.WeaponHolderObject = root;
                    // The first attack sound serves as the plain shot. A weapon with no sounds
                    // listed leaves the clip unset.
                    if (!moves.attackSounds.empty())
                        silencer.originalSound = audio::SoundLibrary::clip(moves.attackSounds.front());
                    if (!moves.silencedShot.empty())
                        silencer.silencedSound = audio::SoundLibrary::clip(moves.silencedShot);
                });
            } else {
                // Whatever is not a silencer is treated as a kill tracker, so a new attachable
                // type would need a branch of its own.
                scene::Object* text = attachable.findDescendant("KillCount");
                attachable.addConfigured<KillTrackAttachableController>([&](KillTrackAttachableController& tracker) {
                    tracker.WeaponHolderObject = root;
                    if (text) tracker.killTrackTextKills = text->get<render::TextMesh>();
                });
            }
        }
    }
    return root.addConfigured<CreateVisualWeaponFromData>([&](CreateVisualWeaponFromData& dresser) {
        dresser.modelOfWeapon = model;
        dresser.subModelsOfWeapon = built.subModels;
    });
}

HighPolyWeaponVisual& addMenuDresser(const BuiltWeaponModel& built, WeaponModel model, SubWeaponModel kind) {
    scene::Object& root = *built.root;
    return root.addConfigured<HighPolyWeaponVisual>([&](HighPolyWeaponVisual& visual) {
        visual.modelOfWeapon = model;
        visual.subModelOfWeapon = kind;
        for (const ConnectSubmodelWeaponWithSceneObject& entry : built.subModels) {
            // None takes in the parts of every kind; a given kind, such as Bajonett, takes only
            // its own entry.
            if (kind != SubWeaponModel::None && entry.subModel != kind) continue;
            // The first part is the holder that is searched for renderers. An entry without it is
            // passed over whole, attachables included.
            if (entry.subModelOfWeapon3DParts.empty() || !entry.subModelOfWeapon3DParts.front()) continue;
            scene::Object& holder = *entry.subModelOfWeapon3DParts.front();
            // Inactive parts are included, as a part may be hidden at this point. Parts at or
            // below a mount are left out, so attachables do not land in either renderer list.
            holder.walk(scene::Inactive::Include, [&](scene::Object& part) {
                for (const scene::Object* at = &part; at && at != &holder; at = at->parent())
                    if (at->name().ends_with(kMountSuffix)) return true;
                render::Renderer* renderer = rendererOf(part);
                if (!renderer) return true;
                // The BodyPart mark decides the list: marked renderers count as the weapon's body,
                // the others only as surfaces that stickers may cross.
                if (part.get<BodyPart>())
                    visual.meshRendOfWeapon.emplace_back(renderer);
                else
                    visual.stickerRendOfWeapon.emplace_back(renderer);
                return true;
            });
            for (const ConnectAttachableWeaponWithSceneObject& slot : entry.attachablesForWeapon) {
                // Recorded even when the slot has no object, so whoever reads the list must check
                // the handle.
                visual.attachablesOfWeapon.push_back({slot.attachableType, slot.attachable3D});
                if (slot.attachableType != WeaponAttachableType::KillsTracker || !slot.attachable3D) continue;
                scene::Object* text = slot.attachable3D->findDescendant("KillCount");
                slot.attachable3D->addConfigured<HighPolyWeaponVisualKillTrackController>(
                    [&](HighPolyWeaponVisualKillTrackController& tracker) { tracker.killTrackText = text; });
            }
        }
    });
}

SetSkinOnBotGun& addBotGunDresser(const BuiltWeaponModel& built, WeaponModel model) {
    return built.root->addConfigured<SetSkinOnBotGun>([&](SetSkinOnBotGun& dresser) {
        dresser.modelOfWeapon = model;
        dresser.subModelsOfWeapon = built.subModels;
    });
}

// The name is kept for the case where setSkinOnThePickable gets no skin name. It was passed by
// value, so moving it leaves the caller's string alone.
SkinOnGunThrowed& addPickupDresser(const BuiltWeaponModel& built, WeaponModel model, std::string uniqueNameOfWeapon) {
    return built.root->addConfigured<SkinOnGunThrowed>([&](SkinOnGunThrowed& dresser) {
        dresser.modelOfWeapon = model;
        dresser.subModelsOfWeapon = built.subModels;
        dresser.uniqueNameOfWeapon = std::move(uniqueNameOfWeapon);
    });
}

} // namespace weapons
