#pragma once

#include "platform/scene/Behaviour.h"

// Marks the object that holds the kill feed's rows.
namespace match {

class FragsHolderController : public scene::Behaviour {};

} // namespace match
