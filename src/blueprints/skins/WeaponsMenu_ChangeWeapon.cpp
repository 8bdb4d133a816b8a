/*
 * Passes the header's arrows on to the skins browser and lends the browser the header's texts once
 * it is found.
 */
#include "blueprints/skins/WeaponsMenu_ChangeWeapon.h"

#include "blueprints/skins/SkinsScrollerController.h"
#include "platform/scene/World.h"

namespace blueprints::skins {

void WeaponsMenu_ChangeWeapon::onStart() { startRoutine(findBrowser()); }

scene::Routine WeaponsMenu_ChangeWeapon::findBrowser() {
    co_await scene::untilFound(SkinsScrollerControllerInst);
    // The browser writes the names into the header's texts.
    if (!SkinsScrollerControllerInst->ItemName_txt) SkinsScrollerControllerInst->ItemName_txt = ItemName_txt;
    // A text the browser already has is kept; the header's own only fills a gap.
    if (!SkinsScrollerControllerInst->SkinName_txt) SkinsScrollerControllerInst->SkinName_txt = SkinName_txt;
}

void WeaponsMenu_ChangeWeapon::selectNextWeapon() {
    // Presses before the browser is found do nothing.
    if (SkinsScrollerControllerInst) SkinsScrollerControllerInst->changeObjectFromThisCategory("next");
}

void WeaponsMenu_ChangeWeapon::selectPrevWeapon() {
    if (SkinsScrollerControllerInst) SkinsScrollerControllerInst->changeObjectFromThisCategory("prev");
}

} // namespace blueprints::skins
