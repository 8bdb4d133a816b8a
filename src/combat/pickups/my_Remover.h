#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Routine.h"

// Destroys its object `LifeTime` seconds (game time) after it starts, as an unclaimed item pick-up goes.
namespace combat {

class my_Remover : public scene::Behaviour {
public:
    float LifeTime = 10;

protected:
    void onStart() override { startRoutine(remove()); }

private:
    scene::Routine remove();
};

} // namespace combat
