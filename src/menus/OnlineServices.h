#pragma once

#include "menus/AdMediationController.h"
#include "platform/scene/Object.h"

namespace menus {

// How the online services' popups are built.
struct OnlinePopUps {
    PopUpBuilder update;
    PopUpBuilder rateBox;
};

// The ad and configuration controller with its one network, the server's time and the internet flag, on an object of
// the first scene that is kept for the whole run.
void addOnlineServices(scene::Object& object, OnlinePopUps popUps);

} // namespace menus
