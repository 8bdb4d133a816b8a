#pragma once

#include "platform/scene/Behaviour.h"

// Marks the menu in which the player chooses a side before a match.
namespace match {

class ChooseTeamMenuGestures : public scene::Behaviour {};

} // namespace match
