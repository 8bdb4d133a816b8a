/*
 * Opens a link and takes the next regained focus as the player's return from it.
 * `openURLwithDetectingFocus` arms a flag; `focusChanged` disarms it, records the name and saves,
 * and `onStart` restores the check mark from the recorded names. Focus is followed only while the
 * component is enabled.
 */
#include "menus/openURL_Script.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/window/Application.h"
#include "state/GlobalVars.h"

#include <algorithm>

namespace menus {

void openURL_Script::onEnable() {
    world().system<window::Application>().focusChanged.subscribe(this, &openURL_Script::focusChanged);
}

void openURL_Script::onDisable() { world().system<window::Application>().focusChanged.unsubscribe(this); }

void openURL_Script::onStart() {
    if (urlOfWebsite.empty()) {
        object().setActive(false);
        return;
    }
    if (isWithCheckBox && checkBoxImage) {
        checkBoxImage->setEnabled(std::ranges::count(state::GlobalVars.socialMenuUsedButtonsArr, nameOfWebsite) > 0);
    }
}

void openURL_Script::openURL() { world().system<window::Application>().openLink(urlOfWebsite); }

void openURL_Script::openURLwithDetectingFocus() {
    // Armed before the link opens, so that a focus change during the call is not missed.
    detectingFocusOnApp = true;
    openURL();
}

void openURL_Script::focusChanged(bool hasFocus) {
    if (!hasFocus || !detectingFocusOnApp) return;
    detectingFocusOnApp = false;
    state::GlobalVars.socialMenuUsedButtonsArr.push_back(nameOfWebsite);
    state::GlobalVars.SaveGameData();
    if (isWithCheckBox && checkBoxImage) checkBoxImage->setEnabled(true);
}

} // namespace menus
