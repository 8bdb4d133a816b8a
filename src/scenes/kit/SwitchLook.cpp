/*
 * Paints a switch from its toggle's state, which each late update compares with the state last
 * painted, so that a change from a tap or from code is picked up and an unchanged switch is not
 * painted again.
 */
#include "scenes/kit/SwitchLook.h"

#include "scenes/kit/Theme.h"

namespace scenes::kit {

void SwitchLook::setParts(ui::Toggle& toggle, ui::Image& track, ui::RectTransform& knob) {
    toggle_ = &toggle;
    track_ = &track;
    knob_ = &knob;
    toggle.setTints({.normal = core::kWhite, .pressed = core::kWhite, .disabled = core::kWhite});
    if (hasObject()) show();
}

void SwitchLook::onLateUpdate() {
    const ui::Toggle* toggle = toggle_;
    if (toggle && (toggle->isOn() != shownOn_ || toggle->isInteractable() != shownEnabled_)) show();
}

void SwitchLook::show() {
    const ui::Toggle* toggle = toggle_;
    if (!toggle) return;
    shownOn_ = toggle->isOn();
    shownEnabled_ = toggle->isInteractable();
    if (ui::Image* track = track_) {
        const core::Color on = shownEnabled_ ? Theme::good : Theme::shade(Theme::good, -0.5f);
        track->setColor(shownOn_ ? on : Theme::line);
    }
    if (ui::RectTransform* knob = knob_) {
        const float side = shownOn_ ? 1.0f : 0.0f;
        // Anchor and pivot move together, so the offset counts from the knob's own edge: on, its
        // right edge stands 4 units inside the right end; off, its left edge 4 inside the left.
        knob->setAnchor({side, 0.5f});
        knob->setPivot({side, 0.5f});
        knob->setAnchoredPosition({shownOn_ ? -4.0f : 4.0f, 0});
    }
}

} // namespace scenes::kit
