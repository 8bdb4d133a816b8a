#pragma once

#include "platform/scene/Object.h"
#include "weapons/RotateObjectController.h"

namespace scenes::kit {

// Makes the object a drag area that turns a 3D model: a scroll view whose content follows the finger anywhere, the
// rotation reading the content's movement as the finger drags and putting it back on release. The caller names what
// turns (`objToRotate`), or the menu does when it shows its model.
weapons::RotateObjectController& dragToTurn(scene::Object& area);

} // namespace scenes::kit
