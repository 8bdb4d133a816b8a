#pragma once

#include "platform/scene/World.h"

namespace menus {
class SinglePlayerMenuController;
}

// The offer before a single-player match, shown by the play page while a rewarded ad is ready: watch an ad for
// triple battle points, or close and play without. After an approved ad it turns into the note that the bonus is on,
// with the button that starts the match. Hidden until a map is chosen; the page's controller shows and fills it.
namespace scenes::main_menu {

void matchBonusPopup(scene::World& world, menus::SinglePlayerMenuController& menu);

} // namespace scenes::main_menu
