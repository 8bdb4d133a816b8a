#include "platform/level/TriggerCallingFunction.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace level {

void TriggerCallingFunction::onTriggerEnter(physics::Collider& other) {
    if (nameOfTheFunctionToCall.empty() || !objectToCallTheFunctionOn) {
        core::logWarning("nameOfTheFunctionToCall or objectToCallTheFunctionOn is empty!");
        return;
    }
    if (other.object().name() == kPlayerObjectName) objectToCallTheFunctionOn->send(nameOfTheFunctionToCall);
}

} // namespace level
