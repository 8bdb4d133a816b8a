#include "scenes/startup/StartScene.h"

#include "rewards/CasesWithWeaponsController.h"
#include "state/LoadAndSaveGameData.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/WeaponsOwnedData.h"

namespace scenes::startup {

namespace {

// The stored progress and the collection built from it, kept for the whole run.
void buildGameData(scene::Object& gameData) {
    auto& cases = gameData.add<rewards::CasesWithWeaponsController>();
    auto& owned = gameData.add<weapons::WeaponsOwnedData>();
    gameData.addConfigured<weapons::AllWeaponsVisualData>([&](weapons::AllWeaponsVisualData& catalogue) {
        catalogue.CasesWithWeaponsControllerInst = {cases, cases};
        catalogue.WeaponsOwnedDataInst = {owned, owned};
    });
    gameData.add<weapons::ReturnWeaponURLforCurrentWeapon>();
    gameData.add<state::LoadAndSaveGameData>();
}

} // namespace

void buildStartScene(scene::World& world) { world.build("GameData", buildGameData); }

} // namespace scenes::startup
