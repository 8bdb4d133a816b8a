#pragma once

#include "platform/scene/Behaviour.h"

// Marks the object that stands for a player in the match scene. It carries no conduct: the participant record
// (`AI_DataClass_Component`) and the team tag say who the player is.
namespace match {

class PlayersRepresentInGame : public scene::Behaviour {};

} // namespace match
