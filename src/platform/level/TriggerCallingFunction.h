#pragma once

#include "platform/core/Handle.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace scene {
class Object;
}

// A zone that tells another object when the player walks into it, by sending it the named message. The player is the
// object named `playerObjectName`, which the scene gives; bots, weapons and anything else that enters are ignored.
// Half-configured zones say so in the log rather than doing nothing quietly.
namespace level {

class TriggerCallingFunction : public scene::Behaviour, public physics::TriggerListener {
public:
    core::Handle<scene::Object> objectToCallTheFunctionOn;
    std::string nameOfTheFunctionToCall;
    std::string playerObjectName;

    void onTriggerEnter(physics::Collider& other) override;
};

} // namespace level
