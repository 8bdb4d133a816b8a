/*
 * Opens and closes the bar's popups and hands scene changes to the loader. `lastMenuOpenedName` is
 * the only record of which popup is open, so opening one first goes through `closePopUpMenu`.
 * `changeScene` loads at once or, while the reel spins, parks the name in `sceneToChange` for
 * `changeSceneAnyway`; both ways end in `loadBehindMask`.
 */
#include "menus/UpperBarController.h"

#include "menus/AlertMessagePopUpController.h"
#include "menus/InternetCheckController.h"
#include "platform/core/Strings.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace menus {

void UpperBarController::onStart() {
    for (const auto& popup : popUpMenusArr)
        if (popup) popup->setActive(false);
    if (SlotMachineReelInst) startRoutine(findLeaveMessage());
}

scene::Routine UpperBarController::findLeaveMessage() {
    // The warning need not exist yet when the bar starts, so this waits for it and then hides it
    // until `changeScene` needs it.
    co_await scene::until([this] { return world().findByName(kLeaveMessageName) != nullptr; });
    LeaveMessageContInst = world().findByName(kLeaveMessageName);
    if (LeaveMessageContInst) LeaveMessageContInst->setActive(false);
}

scene::Object* UpperBarController::popupNamed(std::string_view part) const {
    // The first match in list order wins, so a name that contains another popup's name should come
    // after it.
    for (const auto& popup : popUpMenusArr)
        if (popup && core::contains(popup->name(), part)) return popup.get();
    return nullptr;
}

void UpperBarController::openPopUpMenu(std::string_view nameOfMenu) {
    if (core::contains(nameOfMenu, "Store") && !InternetCheckController::isInternetConnected) {
        AlertMessagePopUpController::show(world(), kNoInternetMessage);
        return;
    }
    // Looked up before anything closes, so an unknown name leaves the open popup as it is.
    scene::Object* popup = popupNamed(nameOfMenu);
    if (!popup) return;
    // Has to come before the lines below: closing clears the remembered name, lowers the sort
    // order and shows the pointer light, all of which opening then sets its own way.
    closePopUpMenu();
    if (barCanvas) barCanvas->setSortOrder(kSortWithPopup);
    lastMenuOpenedName = nameOfMenu;
    popup->setActive(true);
    if (greenPointerLight) greenPointerLight->setActive(false);
}

void UpperBarController::closePopUpMenu() {
    scene::Object* popup = popupNamed(lastMenuOpenedName);
    if (core::contains(lastMenuOpenedName, "Options") || core::contains(lastMenuOpenedName, "PlayerStats"))
        state::GlobalVars.SaveGameData();
    // Cleared only now, because both the lookup and the decision to save depend on it.
    lastMenuOpenedName.clear();
    if (barCanvas) barCanvas->setSortOrder(kSortAlone);
    if (popup) popup->setActive(false);
    if (greenPointerLight) greenPointerLight->setActive(true);
}

void UpperBarController::changeScene(std::string_view sceneName) {
    if (SlotMachineReelInst && SlotMachineReelInst->theReelIsSpinning()) {
        // The parameter is only a view; the member keeps a copy that lasts until the player
        // answers.
        sceneToChange = sceneName;
        if (LeaveMessageContInst) LeaveMessageContInst->setActive(true);
        return;
    }
    loadBehindMask(sceneName);
}

void UpperBarController::changeSceneAnyway() { loadBehindMask(sceneToChange); }

void UpperBarController::loadBehindMask(std::string_view sceneName) {
    if (TransitionBlackMaskInst) TransitionBlackMaskInst->setActive(true);
    if (!LoadingComponentInst) return;
    // The name has to be set first, since the message that follows carries none.
    LoadingComponentInst->setSceneToLoadNext(sceneName);
    LoadingComponentInst->object().send("LoadNextLevel");
    // A scene that cannot load leaves the menu as it was, rather than behind a black mask.
    if (!LoadingComponentInst->loadStarted() && !LoadingComponentInst->loadSceneLocked && TransitionBlackMaskInst)
        TransitionBlackMaskInst->setActive(false);
}

} // namespace menus
