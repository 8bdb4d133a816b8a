#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/first_person/ItemKind.h"
#include "platform/first_person/Spring.h"
#include "platform/first_person/StatefulComponent.h"
#include "platform/scene/Object.h"

#include <map>
#include <string>
#include <vector>

// A weapon in the player's hands: an object under the camera's weapon holder, drawn on the `Weapon` layer by the
// view-model camera over the world, so it never cuts into a wall. Each frame it places its model with the view's sway
// (the model lags the look), the walk's bob, the spring of kicks, the lowered pose of wielding and putting away, and
// the pose presets of its states ("Reload", "Reload2", "ReWield", "Attack", "Zoom"); the game's fire control calls
// `Kick`, `ShowMuzzleFlash` (which shows the flash object, when there is one) and `EjectShell` (which throws a brass
// case out to the right).
//
// Offsets are metres and degrees in the holder's space: x right, y up, z forward.
namespace first_person {

class PlayerEventHub;

// A pose preset: what a state adds to the rest pose, and how much of the bob and sway it keeps.
struct ViewModelPose {
    core::Vec3 position;
    core::Vec3 rotation;
    float bobScale = 1;
    float swayScale = 1;
};

class WeaponViewModel : public StatefulComponent {
public:
    WeaponViewModel();

    // The object that is drawn and moved; hidden by the scope (scale 0). This object's own pose stays put.
    core::Handle<scene::Object> weaponModel;
    core::Vec3 restPosition{0.18f, -0.2f, 0.38f};
    core::Vec3 restRotation;

    // What the selector and the HUD know of it.
    int weaponType = 2; // Knife 0, pistol 1, heavy 2, thrown 3.
    int grip = 0;
    bool isMelee = false;
    std::shared_ptr<const MagazineKind> magazine; // None for a weapon without rounds.

    // Wield content, written by the weapon's dressing: animator states and sounds drawn by one index.
    std::vector<std::string> AnimationsWieldArr;
    std::string AnimationWield;
    std::string AnimationUnWield;
    std::vector<audio::SoundClipRef> SoundsWieldArr;

    float wieldDuration = 0.25f;
    float swayDegreesPerDegree = 0.35f;
    float maxSway = 4;
    float bobMetres = 0.012f;
    float bobStepsPerMetre = 0.55f;

    std::map<std::string, ViewModelPose, std::less<>> presets;
    ViewModelPose defaultPose;

    // Added each frame by the game, such as a reload's tilt.
    core::Vec3 rotationOffset;

    bool isWielded() const { return wielded_ && lowered_ <= 0; }
    bool isWielding() const { return wielded_; }

    // Brings the weapon up, or lowers it and then switches its object off.
    void Wield();
    void UnWield();

    // A spring impulse: metres and degrees of velocity, as a shot's recoil or a reload's snap.
    void Kick(core::Vec3 position, core::Vec3 rotation);

    core::Handle<scene::Object> muzzlePoint;
    core::Handle<scene::Object> shellPoint;
    core::Handle<scene::Object> muzzleFlash; // Shown for a moment at each flash, when there is one.
    float muzzleFlashSeconds = 0.05f;

    void ShowMuzzleFlash();
    void EjectShell();

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    void applyDefaultPreset() override;
    void applyPreset(std::string_view state) override;

private:
    core::Handle<PlayerEventHub> hub_;
    ViewModelPose pose_;
    Spring kickPosition_;
    Spring kickRotation_;
    core::Vec2 sway_;
    core::Vec2 lastRotation_;
    bool hasLastRotation_ = false;
    float bobPhase_ = 0;
    float bobWeight_ = 0;
    float lowered_ = 1; // 1 all the way down, 0 up.
    bool wielded_ = false;
    float flashLeft_ = 0;
};

} // namespace first_person
