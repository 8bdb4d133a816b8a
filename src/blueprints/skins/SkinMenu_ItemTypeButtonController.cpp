/*
 * Turns a tap on an item type button into a category change and new tiles in the skins browser.
 * The browser is looked up from the start on; taps before it is found do nothing.
 */
#include "blueprints/skins/SkinMenu_ItemTypeButtonController.h"

#include "blueprints/skins/SkinsScrollerController.h"
#include "platform/scene/World.h"

namespace blueprints::skins {

void SkinMenu_ItemTypeButtonController::onStart() { startRoutine(findBrowser()); }

scene::Routine SkinMenu_ItemTypeButtonController::findBrowser() {
    co_await scene::untilFound(SkinsScrollerControllerInst);
}

void SkinMenu_ItemTypeButtonController::buttonClicked() {
    if (!SkinsScrollerControllerInst) return;
    SkinsScrollerControllerInst->changeCategorySelected(categoryName);
    SkinsScrollerControllerInst->generateSkinTiles(firstItemUniqueName);
}

} // namespace blueprints::skins
