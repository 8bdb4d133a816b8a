/*
 * Colours a button's background and content by its state, which is polled in the late update and
 * applied only when it differs from the one last shown.
 */
#include "scenes/kit/ButtonLook.h"

namespace scenes::kit {

void ButtonLook::setStyle(const ButtonStyle& style) {
    style_ = style;
    if (hasObject()) apply(currentState());
}

// Replaces the whole content list, so anything added through addContent before this call is
// dropped.
void ButtonLook::setParts(ui::Selectable& control, ui::Graphic& background, const std::vector<ui::Graphic*>& content) {
    control_ = &control;
    background_ = &background;
    content_.clear();
    for (ui::Graphic* graphic : content)
        content_.emplace_back(graphic);
    // The look does the showing of states, so the toolkit's own tint stays neutral.
    control.setTints({.normal = core::kWhite, .pressed = core::kWhite, .disabled = core::kWhite});
    if (hasObject()) apply(currentState());
}

void ButtonLook::addContent(ui::Graphic& graphic) {
    content_.emplace_back(&graphic);
    // Recolours with the state already shown; if the button has changed since, the next late
    // update catches it.
    apply(shown_);
}

void ButtonLook::onLateUpdate() {
    const State state = currentState();
    if (state != shown_) apply(state);
}

ButtonLook::State ButtonLook::currentState() const {
    const ui::Selectable* control = control_;
    if (!control) return State::Normal;
    // Disabled wins over pressed.
    if (!control->interactable() || !control->isInteractable()) return State::Disabled;
    return control->isPressed() ? State::Pressed : State::Normal;
}

void ButtonLook::apply(State state) {
    // Recorded first, so the next late update sees no change. Parts destroyed since are skipped
    // below.
    shown_ = state;
    const ButtonColors& colors = state == State::Pressed    ? style_.pressed
                                 : state == State::Disabled ? style_.disabled
                                                            : style_.normal;
    if (ui::Graphic* background = background_) background->setColor(colors.background);
    for (const auto& handle : content_) {
        if (ui::Graphic* graphic = handle) graphic->setColor(colors.content);
    }
}

} // namespace scenes::kit
