#pragma once

#include "platform/scene/Behaviour.h"

// Marks one place at which a bot of a side comes into the match.
namespace match {

class BotSpawnPointRepresentation : public scene::Behaviour {};

} // namespace match
