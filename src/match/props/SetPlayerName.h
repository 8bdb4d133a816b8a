#pragma once

#include "platform/scene/Behaviour.h"

// Names the local player's participant record after the player's chosen name, so that the kill feed and the boards
// show it. It goes on the object that carries the record.
namespace match {

class SetPlayerName : public scene::Behaviour {
protected:
    void onStart() override;
};

} // namespace match
