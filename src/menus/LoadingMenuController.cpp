/*
 * Matches the chosen map to a panel, then drives the loader it holds. Both ways out, on to the map
 * and back to the main menu, set the loader's next scene before sending the message, because the
 * request acts on the name it finds there.
 */
#include "menus/LoadingMenuController.h"

#include "menus/SceneNames.h"
#include "platform/core/Strings.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace menus {

void LoadingMenuController::onStart() {
    // The first match in list order wins, and a match returns from inside the loop, so the warning
    // is reached only without one.
    for (const auto& panel : listOfMaps) {
        if (!panel || !core::contains(panel->name(), state::GlobalVars.mapChoosed)) continue;
        panel->setActive(true);
        callAfter("startLoading", kSecondsBeforeLoad, &LoadingMenuController::startLoading);
        return;
    }
    core::logWarning("There is no loading panel for the map \"{}\"", state::GlobalVars.mapChoosed);
    returnToMainMenu();
}

void LoadingMenuController::startLoading() {
    if (!LoadingComponentInst) return;
    LoadingComponentInst->setMapNameFromGlobalVars();
    LoadingComponentInst->object().send("LoadNextLevel");
    // A request that began nothing while the loader is unlocked could not start at all, so the
    // player goes back. A locked loader is left alone.
    if (!LoadingComponentInst->loadStarted() && !LoadingComponentInst->loadSceneLocked) returnToMainMenu();
}

void LoadingMenuController::returnToMainMenu() {
    if (!LoadingComponentInst) return;
    LoadingComponentInst->setSceneToLoadNext(kMainMenu);
    LoadingComponentInst->object().send("LoadNextLevel");
}

} // namespace menus
