#pragma once

#include "platform/scene/Registry.h"

// The popups that code creates by resource path: the loading popup, the alert and the question, the privacy terms,
// the language chooser, the level-up popup and the reward effect.
namespace scenes::popups {

void registerPopups(scene::Registry& registry);

} // namespace scenes::popups
