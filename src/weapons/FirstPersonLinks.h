#pragma once

#include "platform/animation/Clip.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

#include <string>
#include <vector>

namespace scene {
class Object;
}

// What the dressers write into the first-person weapon handling. The handling lives in the platform and knows nothing
// of weapon records, so the combat code puts a behaviour on the weapon's holder that carries one of these field sets
// and hands them on to the view model, the fire control and the reloaders. A dresser finds them among its object's
// parents; where none is found, it leaves that part out.
namespace weapons {

// The wield set of the weapon in hand: when it is wielded, one index is drawn over `AnimationsWieldArr` and the clip
// and the sound of that index play; `AnimationUnWield` fades in when it is put away.
class WeaponViewModelFields {
public:
    virtual ~WeaponViewModelFields() = default;
    std::vector<audio::SoundClipRef> SoundsWieldArr;
    std::vector<animation::ClipRef> AnimationsWieldArr;
    animation::ClipRef AnimationWield;
    animation::ClipRef AnimationUnWield;
};

// The shot of the weapon in hand: what each shot plays and sounds like, and its muzzle flash.
class WeaponFireControlFields {
public:
    virtual ~WeaponFireControlFields() = default;
    audio::SoundClipRef SoundFire;
    animation::ClipRef AnimationFire;
    core::Handle<scene::Object> MuzzleFlash;
};

// The inspect set, played instead of a reload that cannot start, or on a knife's inspect.
class WeaponInspectFields {
public:
    // In the order in which a gun's dresser looks for them; a knife looks for the melee inspection only.
    enum class Kind { PistolReloader, ShotgunReloader, RifleReloader, Reloader, MeleeInspection };

    explicit WeaponInspectFields(Kind kind) : kind_(kind) {}
    virtual ~WeaponInspectFields() = default;

    Kind kind() const { return kind_; }

    std::vector<audio::SoundClipRef> AudioInspectArr;
    std::vector<animation::ClipRef> AnimationsInspectArr;
    animation::ClipRef AnimationInspect;

private:
    Kind kind_;
};

// The timed remover of a thrown or dropped weapon: what the pickable weapon it turns into will carry.
class PickupRemoverFields {
public:
    virtual ~PickupRemoverFields() = default;
    std::string skinChoosedName;        // A skin name, such as "Glock_Basic_1".
    std::string weaponURLonThePickable; // The weapon's record.
};

// Raised by the combat code for each of the player's shots, after the shot's clip has started and before its sound
// plays, so that a knife's dresser can draw the next attack.
inline core::Event<> PlayerFireEvent;

} // namespace weapons
