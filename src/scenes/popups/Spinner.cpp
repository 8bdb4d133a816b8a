/*
 * Scales the turn by real frame time, whatever the frame rate.
 */
#include "scenes/popups/Spinner.h"

#include "platform/scene/Object.h"

namespace scenes::popups {

void Spinner::onUpdate() { object().rotate({0, 0, -degreesPerSecond * time().realDelta()}); }

} // namespace scenes::popups
