/*
 * Raises `onClick` for pointer clicks and direct calls alike, while interactable.
 */
#include "platform/ui/Button.h"

namespace ui {

void Button::click() {
    if (isInteractable()) onClick.raise();
}

void Button::onPointerClick(const PointerEvent&) { click(); }

} // namespace ui
