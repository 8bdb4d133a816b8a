#pragma once

#include "platform/scene/Behaviour.h"

// Turns its object steadily, in real time, so it turns on while the game stands still: a loading mark.
namespace scenes::popups {

class Spinner : public scene::Behaviour {
public:
    float degreesPerSecond = 270;

protected:
    void onUpdate() override;
};

} // namespace scenes::popups
