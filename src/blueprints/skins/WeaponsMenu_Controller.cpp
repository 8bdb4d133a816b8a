/*
 * Switches between the category and skins screens and hands the player's choice to the browser. A
 * category button stores its name, and an object button stores the object and opens the skins
 * screen, so the category must be chosen first.
 */
#include "blueprints/skins/WeaponsMenu_Controller.h"

#include "blueprints/skins/SkinsScrollerController.h"
#include "platform/scene/World.h"

namespace blueprints::skins {

void WeaponsMenu_Controller::onStart() { startRoutine(findBrowser()); }

scene::Routine WeaponsMenu_Controller::findBrowser() { co_await scene::untilFound(browser); }

void WeaponsMenu_Controller::activateSkinsMenu() {
    if (ChooseCategoryMenu) ChooseCategoryMenu->setActive(false);
    if (ChooseSkinsMenu) ChooseSkinsMenu->setActive(true);
    // The screens have switched by now even if the browser is not found yet; only the tiles are
    // left out.
    if (!browser) return;
    // Must precede `generateSkinTiles`, which ignores an object outside the browser's current
    // category.
    browser->changeCategorySelected(categoryChoosed);
    browser->generateSkinTiles(itemUniqueNameChoosed);
}

void WeaponsMenu_Controller::activateCategoryMenu() {
    if (ChooseSkinsMenu) ChooseSkinsMenu->setActive(false);
    if (ChooseCategoryMenu) ChooseCategoryMenu->setActive(true);
}

bool WeaponsMenu_Controller::isSkinsMenuShown() const { return ChooseSkinsMenu && ChooseSkinsMenu->isActiveSelf(); }

void WeaponsMenu_ChooseCategoryController::onStart() { startRoutine(findMenu()); }

scene::Routine WeaponsMenu_ChooseCategoryController::findMenu() {
    co_await scene::untilFound(weaponsMenuControllerInst);
}

void WeaponsMenu_ChooseCategoryController::categoryButtonClicked(std::string_view catName) {
    // Only remembered here; the browser learns of it when an object is chosen.
    if (weaponsMenuControllerInst) weaponsMenuControllerInst->categoryChoosed = catName;
}

void WeaponsMenu_ChooseCategoryController::itemButtonClicked(std::string_view itemUniqueName) {
    if (!weaponsMenuControllerInst) return;
    weaponsMenuControllerInst->itemUniqueNameChoosed = itemUniqueName;
    weaponsMenuControllerInst->activateSkinsMenu();
}

} // namespace blueprints::skins
