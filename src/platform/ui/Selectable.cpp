/*
 * Derives the tint of a target graphic from a press count and from whether the control may be
 * used. The setters, the pointer handlers and the late update lead to `refreshLook`, which works
 * the tint out afresh, so no earlier look is remembered.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace ui {

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    // The look depends on the object, through `isInteractable`, so it waits until there is one.
    if (hasObject()) refreshLook();
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsPressing(object());
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    if (hasObject()) refreshLook();
}

void Selectable::setTints(const Tints& tints) {
    tints_ = tints;
    if (hasObject()) refreshLook();
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (!isInteractable()) return;
    ++pressedBy_;
    refreshLook();
}

void Selectable::onPointerUp(const PointerEvent&) {
    // Presses that came while the control could not be used were not counted, so a release may
    // find zero.
    pressedBy_ = std::max(0, pressedBy_ - 1);
    refreshLook();
}

void Selectable::onDisable() {
    pressedBy_ = 0;
    refreshLook();
}

// Groups above can change without a call to this class, so the look is worked out again here.
void Selectable::onLateUpdate() { refreshLook(); }

void Selectable::refreshLook() {
    Graphic* graphic = targetGraphic_;
    if (!graphic) return;
    if (!isInteractable())
        graphic->setTint(tints_.disabled);
    else
        graphic->setTint(isPressed() ? tints_.pressed : tints_.normal);
}

} // namespace ui
