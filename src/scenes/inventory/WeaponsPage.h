#pragma once

#include "platform/scene/Object.h"

// Side-bar page 4, the player's weapons: category tabs, a row of model filters, the grid of weapon cards with their
// tooltip, and the two popups that the tooltip opens (the edit menu with its 3D preview and stickers, and the
// catalogue of a model's skins). `content` is the page's content area.
namespace scenes::inventory {

void weaponsPage(scene::Object& content);

} // namespace scenes::inventory
