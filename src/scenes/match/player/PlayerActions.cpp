#include "scenes/match/player/PlayerActions.h"

#include "combat/weapons/WeaponSwitcherControl_SinglePlayer.h"
#include "platform/first_person/PlayerInputRelay.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace scenes::match::player {

using first_person::Action;

void PlayerActions::onStart() {
    auto* relay = object().get<first_person::PlayerInputRelay>();
    if (!relay) return;
    // The scope is a toggle here: a press zooms in (or a level further), the release only reports the button up.
    relay->zoomWhileHeld = false;
    relay->actionPressed.subscribe(this, &PlayerActions::pressed);
    relay->actionReleased.subscribe(this, [](Action action) {
        if (action == Action::Zoom) state::GlobalVars.zoomButtonReleased();
    });
}

void PlayerActions::pressed(Action action) {
    if (action == Action::Zoom) state::GlobalVars.zoomButtonClicked();
    auto* switcher = world().find<combat::WeaponSwitcherControl_SinglePlayer>();
    if (!switcher) return;
    switch (action) {
    case Action::NextWeapon: switcher->selectNext(); break;
    case Action::PreviousWeapon: switcher->selectPrevious(); break;
    case Action::Drop: switcher->dropSelectedWeapon(); break;
    case Action::Swap: switcher->changeWeaponWithPickUp(); break;
    case Action::Weapon1: switcher->selectSlot(::match::WeaponsType::Knife); break;
    case Action::Weapon2: switcher->selectSlot(::match::WeaponsType::Pistol); break;
    case Action::Weapon3: switcher->selectSlot(::match::WeaponsType::Heavy); break;
    case Action::Weapon4: switcher->selectSlot(::match::WeaponsType::Grenade); break;
    default: break;
    }
}

} // namespace scenes::match::player
