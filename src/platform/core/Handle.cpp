/*
 * Deletes an anchor once its target and its last handle have both let go.
 */
#include "platform/core/Handle.h"

namespace core {

void Tracked::Anchor::release() {
    if (--references == 0) delete this;
}

} // namespace core
