#pragma once

#include "platform/scene/Behaviour.h"

// Keeps its own object alive across scene loads, and counts it among the objects so kept.
namespace match {

class DontDestroyObjectScript : public scene::Behaviour {
protected:
    void onCreate() override;
};

} // namespace match
