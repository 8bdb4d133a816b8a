#include "scenes/match/player/PlayerActions.h"

#include "combat/weapons/WeaponSwitcherControl_SinglePlayer.h"
#include "match/zr_VexaMobileDemo.h"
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

namespace {

// The screens from which the keys open the others: the fight, the dead player's view and the freeze countdown.
bool onAFightScreen(const ::match::zr_VexaMobileDemo& menus) {
    return menus.isMenuShown("InGameMenu") || menus.isMenuShown("SpectatorMenu") || menus.isMenuShown("FreezeTimeMenu");
}

bool buyButtonShown(scene::World& world) {
    for (const std::string_view name : {"BuyButton", "FreezeBuyButton"})
        if (const scene::Object* button = world.findByName(name); button && button->isActive()) return true;
    return false;
}

} // namespace

void PlayerActions::openOrClose(Action action) {
    auto* menus = ::match::zr_VexaMobileDemo::ofScene();
    if (!menus) return;
    switch (action) {
    case Action::Options:
        if (menus->isMenuShown("OptionsMenu"))
            menus->ResumeGame();
        else if (onAFightScreen(*menus))
            menus->OpenOptionsMenu();
        break;
    case Action::Scoreboard:
        if (menus->isMenuShown("FragsStatisticsMenu") && !menus->gameHasEnded)
            menus->OpenInGameMenu();
        else if (onAFightScreen(*menus))
            menus->OpenFragsMenuFromPlayer();
        break;
    case Action::Buy:
        if (menus->isMenuShown("BuyMenu"))
            menus->OpenInGameMenu();
        else if (onAFightScreen(*menus) && buyButtonShown(world()))
            menus->OpenBuyMenu();
        break;
    default: break;
    }
}

void PlayerActions::pressed(Action action) {
    if (action == Action::Options || action == Action::Scoreboard || action == Action::Buy) return openOrClose(action);
    // The HUD's zoom button has already stepped the scope on its own press, which the relay reports as well; a key
    // press is the only one that arrives here alone.
    if (action == Action::Zoom && !state::GlobalVars.isZoomButtonHolded) state::GlobalVars.zoomButtonClicked();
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
