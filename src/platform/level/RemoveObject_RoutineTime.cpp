/*
 * Starting the behaviour launches a routine that waits out the delay, then destroys the
 * behaviour's own object.
 */
#include "platform/level/RemoveObject_RoutineTime.h"

#include "platform/scene/Object.h"

namespace level {

void RemoveObject_RoutineTime::onStart() { startRoutine(removeLater()); }

scene::Routine RemoveObject_RoutineTime::removeLater() {
    co_await scene::seconds(secondsToWait);
    object().destroy();
}

} // namespace level
