#pragma once

#include "platform/scene/Object.h"

// The store page's free coins: a button, shown only while a rewarded ad is ready, that plays the ad; the network
// then pays its prize in gold, which a popup over the menu shows.
namespace scenes::main_menu {

void freeCoins(scene::Object& content);

} // namespace scenes::main_menu
