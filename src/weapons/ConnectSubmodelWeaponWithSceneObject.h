#pragma once

#include "platform/animation/Clip.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Handle.h"
#include "weapons/WeaponData.h"

#include <string>
#include <vector>

namespace scene {
class Object;
}

// The pieces of a weapon model in the scene that every dresser works on: one entry per knife kind (a gun has a single
// entry of kind None) with its part objects, its attachable slots, and the clips and sounds of its moves. The model
// builder makes them from the model files; a dresser only shows, hides and paints what they point at.
namespace weapons {

// One attachable slot of a kind: the silencer on the muzzle, the kill tracker on its rail.
struct ConnectAttachableWeaponWithSceneObject {
    std::string displayName;
    WeaponAttachableType attachableType = WeaponAttachableType::Silencer;
    core::Handle<scene::Object> attachable3D; // Hears "activateAttachable" and "deActivateAttachable".
};

// One knife kind (sub-model) of a weapon model. The sounds pair by index with the clips of the same move, and there
// are at least as many sounds as clips.
struct ConnectSubmodelWeaponWithSceneObject {
    std::string displayName;
    SubWeaponModel subModel = SubWeaponModel::None;
    // Shown when the kind is chosen and hidden otherwise. The first is the kind's holder, which carries every part of
    // the kind; the rest are the parts that take the skin.
    std::vector<core::Handle<scene::Object>> subModelOfWeapon3DParts;
    std::vector<ConnectAttachableWeaponWithSceneObject> attachablesForWeapon;
    std::vector<animation::ClipRef> showAnimation;
    std::vector<audio::SoundClipRef> showAudio;
    animation::ClipRef hideAnimation;
    std::vector<animation::ClipRef> attackAnimation;
    std::vector<audio::SoundClipRef> attackAudio;
    std::vector<animation::ClipRef> inspectionAnimation;
    std::vector<audio::SoundClipRef> inspectAudio;
};

} // namespace weapons
