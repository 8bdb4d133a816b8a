#include "scenes/Scenes.h"

#include "menus/SceneNames.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/match/DeletePlayerObjects.h"
#include "scenes/match/MapScenes.h"
#include "scenes/match/MatchMaps.h"
#include "scenes/match/MatchScene.h"
#include "scenes/popups/Popups.h"
#include "scenes/startup/StartScene.h"

namespace scenes {

void registerAll(scene::Registry& registry) {
    registry.addScene(kFirstScene, startup::buildStartScene);
    registry.addScene(menus::kSplashScreenMenu, startup::buildSplashScreenMenu);
    registry.addScene(menus::kMainMenu, main_menu::buildMainMenu);
    registry.addScene(menus::kLoadingMenu, main_menu::buildLoadingMenu);
    popups::registerPopups(registry);
    match::registerMapScenes(registry);
    match::registerMatchMaps(registry);
    registry.addScene(menus::kLoadingMainMenu, match::DeletePlayerObjects::buildScene);
    match::registerMatchTemplates(registry);
}

} // namespace scenes
