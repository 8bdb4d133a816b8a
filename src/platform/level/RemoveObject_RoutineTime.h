#pragma once

#include "platform/scene/Behaviour.h"

// Removes its object a while after it starts: a splash, a spent shell or a puff that has had its moment. Seconds of
// game time.
namespace level {

class RemoveObject_RoutineTime : public scene::Behaviour {
public:
    float secondsToWait = 5;

protected:
    void onStart() override;

private:
    scene::Routine removeLater();
};

} // namespace level
