#pragma once

#include "menus/OnlineServices.h"
#include "platform/scene/World.h"

// The popups of the online services, each on its own canvas above the screen.
namespace scenes::popups {

// "There is a new update available!", or a forced update without a close button.
scene::Object* buildUpdatePopUp(scene::World& world);

// "Do you want to rate our game?"
scene::Object* buildRateBoxPopUp(scene::World& world);

// "No Internet Connection!", with a close button.
scene::Object* buildNoInternetPopUp(scene::World& world);

inline menus::OnlinePopUps onlinePopUps() { return {buildUpdatePopUp, buildRateBoxPopUp}; }

} // namespace scenes::popups
