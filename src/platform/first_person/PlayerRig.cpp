/*
 * Builds the player's object tree in one pass: components on the root, then the view with two
 * cameras, then the weapon holder below it. The cameras split the scene by layer, so the weapon is
 * drawn apart from the world. The returned pointers refer to parts that live on the objects, so
 * the rig itself owns nothing.
 */
#include "platform/first_person/PlayerRig.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/Footsteps.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/FootstepEffects.h"
#include "platform/first_person/ItemInventory.h"
#include "platform/first_person/KeyboardMouseInput.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerInputRelay.h"
#include "platform/first_person/PlayerMotor.h"
#include "platform/first_person/WeaponSelector.h"
#include "platform/render/Camera.h"

namespace first_person {
namespace {

// The weapon is drawn close to the eye, so its camera sees from a few millimetres on.
constexpr float kViewModelNearClip = 0.01f;
constexpr float kViewModelFieldOfView = 54;

} // namespace

PlayerRig PlayerRig::build(scene::Object& root) {
    PlayerRig rig;
    root.setLayer(CollisionLayers::LocalPlayer);
    // The hub goes on before the relay and the motor, which look it up on this object in
    // `onEnable`. The motor subscribes only there, and does not move without a hub.
    rig.hub = &root.add<PlayerEventHub>();
    root.add<PlayerInputRelay>();
    root.add<KeyboardMouseInput>();
    root.add<ItemInventory>();
    rig.motor = &root.add<PlayerMotor>();
    root.add<audio::Footsteps>();
    root.add<FootstepEffects>();

    scene::Object& firstPerson = root.addChild("FirstPerson");
    scene::Object& view = firstPerson.addChild("FPCamera");
    view.setTag(render::kMainCameraTag);
    auto& worldCamera = view.add<render::Camera>();
    // Leaves out the weapon, which the second camera draws, and whatever is on the player's own
    // layer.
    worldCamera.cullingMask = ~scene::layerMask(CollisionLayers::Weapon, CollisionLayers::LocalPlayer);
    rig.camera = &view.add<PlayerCamera>();
    view.add<audio::AudioListener>();
    rig.view = &view;

    scene::Object& viewModelEye = view.addChild("ViewModelCamera");
    auto& viewModelCamera = viewModelEye.add<render::Camera>();
    viewModelCamera.cullingMask = scene::layerMask(CollisionLayers::Weapon);
    // Clearing depth alone keeps the world's picture, and the higher `depth` puts this camera
    // after it, so a wall nearer than the weapon does not cover it.
    viewModelCamera.clearFlags = render::ClearFlags::DepthOnly;
    viewModelCamera.depth = worldCamera.depth + 1;
    viewModelCamera.nearClip = kViewModelNearClip;
    viewModelCamera.farClip = 10;
    viewModelCamera.fieldOfView = kViewModelFieldOfView;
    rig.camera->viewModelCamera = &viewModelCamera;

    scene::Object& weapons = view.addChild("WeaponHolder");
    weapons.setLayer(CollisionLayers::Weapon);
    weapons.add<WeaponSelector>();
    rig.weapons = &weapons;
    return rig;
}

} // namespace first_person
