#include "scenes/startup/StartScene.h"

#include "localization/LocalizationDataDictionary.h"
#include "menus/LoadingComponent.h"
#include "menus/OnlineServices.h"
#include "menus/StartLoadingSceneController.h"
#include "rewards/CasesWithWeaponsController.h"
#include "rewards/missions/DailyMissionsDataClass.h"
#include "scenes/kit/Parts.h"
#include "scenes/popups/OnlinePopUps.h"
#include "scenes/startup/Logo.h"
#include "state/LoadAndSaveGameData.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/ReturnWeaponURLforCurrentWeapon.h"
#include "weapons/WeaponsOwnedData.h"

namespace scenes::startup {

namespace {

namespace kit = scenes::kit;

// The stored progress and the collection built from it, kept for the whole run, and the texts of every language.
void buildGameData(scene::Object& gameData) {
    gameData.add<localization::LocalizationDataDictionary>();
    auto& cases = gameData.add<rewards::CasesWithWeaponsController>();
    auto& owned = gameData.add<weapons::WeaponsOwnedData>();
    gameData.addConfigured<weapons::AllWeaponsVisualData>([&](weapons::AllWeaponsVisualData& catalogue) {
        catalogue.CasesWithWeaponsControllerInst = {cases, cases};
        catalogue.WeaponsOwnedDataInst = {owned, owned};
    });
    gameData.add<weapons::ReturnWeaponURLforCurrentWeapon>();
    gameData.add<rewards::missions::DailyMissionsDataClass>();
    gameData.add<state::LoadAndSaveGameData>();
}

// The remote configuration, the ads and the server's time, asked for once a run.
void buildOnlineServices(scene::Object& services) { menus::addOnlineServices(services, popups::onlinePopUps()); }

// The first second shows what the splash will show, so the start reads as one screen.
void buildStartScreen(scene::World& world) {
    scene::Object& canvas = kit::screenCanvas(world, "StartCanvas");
    scene::Object& ground = kit::uiObject(canvas, "Ground");
    kit::fill(ground);
    kit::shape(ground, kit::Theme::ground, 0);
    logo(canvas, kLogoHeight);
}

} // namespace

void buildStartScene(scene::World& world) {
    world.build("GameData", buildGameData);
    world.build("OnlineServices", buildOnlineServices);
    buildStartScreen(world);
    auto& loader = world.create("LoadingObject").add<menus::LoadingComponent>();
    world.build("StartLoadingScene", [&](scene::Object& object) {
        object.addConfigured<menus::StartLoadingSceneController>(
            [&](menus::StartLoadingSceneController& start) { start.LoadingComponentInst = loader; });
    });
}

} // namespace scenes::startup
