/*
 * Waits once for the lifetime, then destroys the whole object.
 */
#include "combat/pickups/my_Remover.h"

#include "platform/scene/Object.h"

namespace combat {

scene::Routine my_Remover::remove() {
    co_await scene::seconds(LifeTime);
    object().destroy();
}

} // namespace combat
