/*
 * Resets what the player carried in the match, saves, and hands over to the main menu, in that
 * order, so the save runs on the cleared state.
 */
#include "match/boards/MatchExit.h"

#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"

namespace match {

using state::GlobalVars;

void MatchExit::clearMatchState() {
    GlobalVars.pistolWeaponTookWithSkin = std::string{};
    GlobalVars.heavyWeaponTookWithSkin = std::string{};
    GlobalVars.currentWeaponURL.clear();
    GlobalVars.weaponsPickedUp = GlobalVars.weaponsPickedUpEmpty;
    state::PlayerSaveData.GamePlayObjectsDeleted();
}

void MatchExit::toMainMenu() {
    clearMatchState();
    GlobalVars.SaveGameData();
    scene::World& world = scene::world();
    if (scene::Object* loader = world.findByName("LoadingObject")) {
        // The loader takes over the scene change from here, so the direct load below must not run
        // as well.
        loader->send({"LoadNextLevel", mainMenuScene}, scene::Receiver::Required);
        return;
    }
    world.loadScene(mainMenuScene);
}

} // namespace match
