/*
 * Hides the warning when the player stays, or has the top bar change the scene when they leave.
 */
#include "blueprints/reel/BlueprintsMenu_LeaveMessageController.h"

#include "platform/scene/World.h"

namespace blueprints::reel {

void BlueprintsMenu_LeaveMessageController::onStart() { startRoutine(findUpperBar()); }

scene::Routine BlueprintsMenu_LeaveMessageController::findUpperBar() {
    co_await scene::untilFound(UpperBarControllerInst);
}

void BlueprintsMenu_LeaveMessageController::stayButtonClicked() { object().setActive(false); }

void BlueprintsMenu_LeaveMessageController::leaveButtonClicked() {
    // The start routine may still be waiting for the bar, so a tap looks it up again.
    if (!UpperBarControllerInst) UpperBarControllerInst = world().find<menus::UpperBarController>();
    if (UpperBarControllerInst) UpperBarControllerInst->changeSceneAnyway();
}

} // namespace blueprints::reel
