/*
 * Checks its own set-up before looking at who entered, so a zone without a target or message warns
 * on every entry, whoever it is.
 */
#include "platform/level/TriggerCallingFunction.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace level {

void TriggerCallingFunction::onTriggerEnter(physics::Collider& other) {
    if (nameOfTheFunctionToCall.empty() || !objectToCallTheFunctionOn) {
        core::logWarning("nameOfTheFunctionToCall or objectToCallTheFunctionOn is empty!");
        return;
    }
    if (!playerObjectName.empty() && other.object().name() == playerObjectName)
        objectToCallTheFunctionOn->send(nameOfTheFunctionToCall);
}

} // namespace level
