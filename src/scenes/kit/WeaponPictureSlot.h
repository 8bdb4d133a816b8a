#pragma once

#include "platform/ui/LayoutGroup.h"
#include "weapons/WeaponPictureImage.h"

// The weapon's picture in a card or tile: an image behind the parent's other children, keeping the picture's shape,
// that holds its picture while it is in view. The same parent always gets the same slot.
namespace scenes::kit {

weapons::WeaponPictureImage& weaponPictureSlot(scene::Object& parent, ui::Padding insets = {});

} // namespace scenes::kit
