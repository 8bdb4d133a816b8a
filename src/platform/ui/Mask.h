#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

// Cuts everything below the object to its rectangle, as a scroll view's viewport does. What lies wholly outside is
// neither drawn nor touched.
namespace ui {

class Mask : public scene::Behaviour {};

} // namespace ui
