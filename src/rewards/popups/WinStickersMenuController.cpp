/*
 * Makes one card for each won sticker in a grid, and gives the popup two exits, both of which put
 * the side bar's page in view and destroy the popup.
 */
#include "rewards/popups/WinStickersMenuController.h"

#include "menus/SideBarMenuController.h"
#include "platform/scene/World.h"
#include "rewards/popups/WinItemMenuController.h"

namespace rewards::popups {

void WinStickersMenuController::stickersWon(const std::vector<int>& stickersWonList) {
    if (!stickersGridInst || stickerCardPrefab.empty()) return;
    for (int sticker : stickersWonList) {
        scene::Object* card = world().instantiate(stickerCardPrefab, stickersGridInst.get());
        // A failed instantiate skips that sticker alone; a number listed twice gets two cards.
        if (card) card->send({"createSticker", sticker});
    }
}

void WinStickersMenuController::openWeaponsMenu() {
    if (!SideBarMenuControllerInst) SideBarMenuControllerInst = world().find<menus::SideBarMenuController>();
    if (SideBarMenuControllerInst) {
        WinItemMenuController::showPageInView(SideBarMenuControllerInst.get(), true);
        SideBarMenuControllerInst->tabButtonClicked(kWeaponsPage);
    }
    // Outside the check, so the popup goes away even when no side bar was found.
    object().destroy();
}

void WinStickersMenuController::closeButtonClicked() {
    if (!SideBarMenuControllerInst) SideBarMenuControllerInst = world().find<menus::SideBarMenuController>();
    WinItemMenuController::showPageInView(SideBarMenuControllerInst.get(), true);
    object().destroy();
}

} // namespace rewards::popups
