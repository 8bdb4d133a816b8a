/*
 * Moves the touch-button layout between the stored state and the buttons on screen.
 * `ReorderControls` shows the stored layout, `ResetControls` puts the defaults on screen only, and
 * `SaveControls` reads the buttons back and saves. `buttons` runs parallel to
 * `TouchLayout::buttons()`, so one index names a button and its spec, and an unset button is
 * skipped. Closing fades the holder out if it has a canvas group, then opens the settings menu.
 */
#include "settings/ReorderShooterControls.h"

#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "settings/ResizeUIButtonsController.h"

namespace settings {

namespace {

state::Blackboard& vars() { return state::GlobalVars; }

bool isSecondary(const TouchButtonSpec& spec) { return spec.kind == UIButtonType::attackButtonSecondary; }

} // namespace

void ReorderShooterControls::applyTo(ui::RectTransform& button, const TouchButtonSpec& spec,
                                     const state::BlackboardFields& stored) {
    // Anchors and pivot share one point, so the stored position is an offset from that point.
    button.setAnchors(spec.anchor, spec.anchor);
    button.setPivot(spec.anchor);
    button.setSizeDelta(spec.extent);
    button.setAnchoredPosition(stored.*(spec.position));
    // `size` and `alpha` are pointers to members of the stored state. Only `size` is tested, so a
    // spec that has a size must have an alpha as well.
    if (!spec.size) return;
    const float size = stored.*(spec.size);
    button.object().setLocalScale({size, size, size});
    setAlpha(button.object(), stored.*(spec.alpha));
}

void ReorderShooterControls::setAlpha(scene::Object& button, float alpha) {
    auto* group = button.get<ui::CanvasGroup>();
    // The group is added on first use, so a button needs none beforehand.
    if (!group) group = &button.add<ui::CanvasGroup>();
    group->setAlpha(alpha);
}

float ReorderShooterControls::alphaOf(const scene::Object& button) {
    const auto* group = button.get<ui::CanvasGroup>();
    // Reading adds no group; a button without one counts as fully opaque.
    return group ? group->alpha() : 1.0f;
}

void ReorderShooterControls::ReorderControls() {
    // Sanitized before anything is read, so the buttons and the sliders start from the same
    // corrected values.
    TouchLayout::sanitize(vars());
    const auto& specs = TouchLayout::buttons();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (!buttons[i]) continue;
        if (isSecondary(specs[i])) buttons[i]->object().setActive(vars().useAttackSecondaryButton);
        applyTo(*buttons[i], specs[i], vars());
        // An editor shown again starts from the stored layout, and its sliders from the same values: what they last
        // gave a button before a close without saving is gone with it.
        if (auto* resize = buttons[i]->object().get<ResizeUIButtonsController>(); resize && specs[i].size)
            resize->forget(vars().*(specs[i].size), vars().*(specs[i].alpha));
    }
    if (movementJoystickToggle) movementJoystickToggle->setIsOnWithoutNotify(vars().movementJoystickIsStatic);
}

void ReorderShooterControls::ResetControls() {
    const auto& specs = TouchLayout::buttons();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (!buttons[i]) continue;
        // The stored layout is untouched here: a reset lasts only if `SaveControls` follows, and
        // `ReorderControls` brings the stored layout back.
        buttons[i]->setAnchoredPosition(TouchLayout::defaultPosition(specs[i]));
        if (!specs[i].size) continue;
        const float size = TouchLayout::defaultSize(specs[i]);
        buttons[i]->object().setLocalScale({size, size, size});
        setAlpha(buttons[i]->object(), TouchLayout::kOpaqueAlpha);
        // The sliders remember what they last gave each button; after a reset that is the default, or the next tap
        // on the button would bring the old size back.
        if (auto* resize = buttons[i]->object().get<ResizeUIButtonsController>()) resize->forget(size, 1);
    }
    if (movementJoystickToggle) movementJoystickToggle->setIsOn(false);
}

void ReorderShooterControls::SaveControls() {
    const auto& specs = TouchLayout::buttons();
    // The resize editors finish first, over all buttons, so that what they put on a button is
    // already there when its scale and alpha are read below.
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (buttons[i])
            if (auto* resize = buttons[i]->object().get<ResizeUIButtonsController>()) resize->saveTheSizeOnButtons();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (!buttons[i]) continue;
        vars().*(specs[i].position) = buttons[i]->anchoredPosition();
    }
    if (movementJoystickToggle) vars().movementJoystickIsStatic = movementJoystickToggle->isOn();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (!buttons[i] || !specs[i].size) continue;
        // One axis is enough, since `applyTo` and `ResetControls` give all three the same scale.
        vars().*(specs[i].size) = buttons[i]->object().localScale().x;
        vars().*(specs[i].alpha) = alphaOf(buttons[i]->object());
    }
    // Must come after the last value is copied and before saving, so that the corrected layout is
    // what gets written.
    TouchLayout::sanitize(vars());
    vars().SaveGameData();
}

void ReorderShooterControls::closeAdjustControllsMenu() {
    if (!adjustConstrollsHolder) return;
    auto* group = adjustConstrollsHolder->get<ui::CanvasGroup>();
    // With no group to fade, the menu closes at once.
    if (!group) {
        hideHolder();
        return;
    }
    // A second press during the fade is ignored, so the closing is not started twice.
    if (!isActiveAndEnabled() || isClosingStarted) return;
    menus::FadeAlphaCanvasGroup::fadeOutToClose(*this, *group, alphaFadeTime, isClosingStarted,
                                                &ReorderShooterControls::OnFadeOutFinished);
}

void ReorderShooterControls::OnFadeOutFinished() {
    // The event belongs to the fade class, not to one menu, so staying subscribed would let other
    // fades call this handler. Clearing the flag lets the next close start.
    menus::FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &ReorderShooterControls::OnFadeOutFinished);
    isClosingStarted = false;
    hideHolder();
}

void ReorderShooterControls::hideHolder() {
    if (adjustConstrollsHolder) adjustConstrollsHolder->setActive(false);
    if (openSettingsMenu) openSettingsMenu();
}

void ReorderShooterControls::onDisable() {
    // Being disabled in mid-fade must undo both halves of the closing: a flag left set would block
    // later closes, and a subscription left behind could hide the holder after it was opened
    // again.
    isClosingStarted = false;
    menus::FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &ReorderShooterControls::OnFadeOutFinished);
}

} // namespace settings
