#pragma once

#include "platform/first_person/TouchControl.h"

// The touch record that the touch layer hands to its controls: finger, screen position and travel since the last
// frame, in screen pixels from the bottom left.
namespace combat {

using zr_Touch = first_person::Touch;

} // namespace combat
