/*
 * Looks the loading overlay up once at the start and tolerates its absence.
 */
#include "menus/UsernameGUI.h"

#include "platform/scene/World.h"

namespace menus {

void UsernameGUI::onStart() {
    LoadingGameObj = world().findByName("LoadingUI");
    if (LoadingGameObj) LoadingGameObj->setActive(false);
}

} // namespace menus
