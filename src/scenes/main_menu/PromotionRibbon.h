#pragma once

#include "platform/scene/Object.h"

// The home page's sign of a promotion that the remote configuration names: a star pops up, and a ribbon with the
// promotion's name takes its place, for as long as the promotion lasts.
namespace scenes::main_menu {

void promotionRibbon(scene::Object& content);

} // namespace scenes::main_menu
