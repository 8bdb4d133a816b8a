/*
 * Ties each scene name to the function that builds it, in a single pass over the registry. Scenes
 * with one builder are listed here by name, while popups, settings, maps and match templates add
 * themselves through functions of their own.
 */
#include "scenes/Scenes.h"

#include "menus/SceneNames.h"
#include "scenes/blueprints/BlueprintScenes.h"
#include "scenes/blueprints/BlueprintsShell.h"
#include "scenes/main_menu/MainMenuScene.h"
#include "scenes/match/DeletePlayerObjects.h"
#include "scenes/match/MapScenes.h"
#include "scenes/match/MatchMaps.h"
#include "scenes/match/MatchScene.h"
#include "scenes/popups/Popups.h"
#include "scenes/settings/SettingsScreens.h"
#include "scenes/startup/StartScene.h"

namespace scenes {

void registerAll(scene::Registry& registry) {
    // The builder is passed and not called, so nothing is built at this point.
    registry.addScene(kFirstScene, startup::buildStartScene);
    registry.addScene(menus::kSplashScreenMenu, startup::buildSplashScreenMenu);
    registry.addScene(menus::kGraphicsBenchmark, startup::buildGraphicsBenchmark);
    registry.addScene(menus::kMainMenu, main_menu::buildMainMenu);
    registry.addScene(menus::kLoadingMenu, main_menu::buildLoadingMenu);
    registry.addScene(blueprints::kWeaponsMenu, blueprints::buildWeaponsMenu);
    registry.addScene(blueprints::kSlotMenu, blueprints::buildSlotMenu);
    registry.addScene(blueprints::kBlackMarketMenu, blueprints::buildBlackMarketMenu);
    popups::registerPopups(registry);
    settings::registerSettingsPopups(registry);
    match::registerMapScenes(registry);
    match::registerMatchMaps(registry);
    // Differs from kLoadingMenu above by one word in its name, and its builder belongs to match.
    registry.addScene(menus::kLoadingMainMenu, match::DeletePlayerObjects::buildScene);
    match::registerMatchTemplates(registry);
}

} // namespace scenes
