/*
 * Plays the click for a tap on its object, unless a Selectable there is not interactable.
 */
#include "scenes/kit/ClickOnTap.h"

#include "scenes/kit/ClickSound.h"

namespace scenes::kit {

void ClickOnTap::onPointerClick(const ui::PointerEvent&) {
    const ui::Selectable* control = object().get<ui::Selectable>();
    if (!control || control->isInteractable()) playClick(object());
}

} // namespace scenes::kit
