/*
 * Carries values between the blackboard, an editable object and the editor's two shared sliders.
 * On start an object takes its stored size and alpha; a tap loads the sliders for it and then
 * makes it the one they serve. From there a slider's change goes through `ButtonSizeSliders` to
 * the served object, which shows the value and remembers it. Nothing reaches the blackboard until
 * `saveTheSizeOnButtons` reads the values back off the object.
 */
#include "settings/ResizeUIButtonsController.h"

#include "platform/scene/Object.h"
#include "settings/ReorderShooterControls.h"

namespace settings {

namespace {

state::Blackboard& vars() { return state::GlobalVars; }

// The bounds are the enum's first and last values, 0 and 14, so a kind added after
// `attackButtonSecondary` must move the upper one. The crosshair, 12, passes although it has no
// size.
bool knownKind(int kind) { return kind >= 0 && kind <= static_cast<int>(UIButtonType::attackButtonSecondary); }

} // namespace

void ButtonSizeSliders::onCreate() {
    if (sizeSlider) sizeSlider->onValueChanged.subscribe(this, &ButtonSizeSliders::onChangeSizeValue);
    if (alphaSlider) alphaSlider->onValueChanged.subscribe(this, &ButtonSizeSliders::onChangeAlphaValue);
}

// With no object served the change is dropped; loading the sliders relies on this.
void ButtonSizeSliders::onChangeSizeValue(float value) {
    if (objectToSetValue) objectToSetValue->changeTheSizeOnButton(value);
}

void ButtonSizeSliders::onChangeAlphaValue(float value) {
    if (objectToSetValue) objectToSetValue->changeTheAlphaOnButton(value);
}

scene::Object& ResizeUIButtonsController::target() const { return objectToSetSize ? *objectToSetSize : object(); }

// False for the crosshair, which has an alpha field only, and for kinds outside the table.
bool ResizeUIButtonsController::hasSize() const {
    return TouchLayout::sizeField(vars(), theTypeOfTheButton) != nullptr;
}

// The remembered values stay at -1 here, so the first tap loads the sliders from the blackboard.
void ResizeUIButtonsController::onStart() {
    setTheSavedSizeOnButton();
    setTheSavedAlphaOnButton();
}

void ResizeUIButtonsController::setTheSavedSizeOnButton() {
    if (const float* size = TouchLayout::sizeField(vars(), theTypeOfTheButton))
        target().setLocalScale({*size, *size, *size});
}

void ResizeUIButtonsController::setTheSavedAlphaOnButton() {
    if (const float* alpha = TouchLayout::alphaField(vars(), theTypeOfTheButton))
        ReorderShooterControls::setAlpha(target(), *alpha);
}

void ResizeUIButtonsController::setTheSavedSizeOnTheSlider() {
    if (const float* size = TouchLayout::sizeField(vars(), theTypeOfTheButton)) setASizeOnTheSlider(*size);
}

void ResizeUIButtonsController::setTheSavedAlphaOnTheSlider() {
    if (const float* alpha = TouchLayout::alphaField(vars(), theTypeOfTheButton)) setAlphaOnTheSlider(*alpha);
}

// Without a slider the remembered size is left as it was.
void ResizeUIButtonsController::setASizeOnTheSlider(float val) {
    if (!sliders || !sliders->sizeSlider) return;
    sliders->sizeSlider->setValue(val);
    lastButtonSize = sliders->sizeSlider->value();
}

void ResizeUIButtonsController::setAlphaOnTheSlider(float val) {
    if (!sliders || !sliders->alphaSlider) return;
    sliders->alphaSlider->setValue(val);
    lastButtonAlpha = sliders->alphaSlider->value();
}

void ResizeUIButtonsController::showSliderForResize() {
    // Leaving here keeps the sliders with the object they served before.
    if (!sliders || !knownKind(theTypeOfTheButton)) return;
    if (sliders->sizeHolder && !sliders->sizeHolder->isActiveSelf()) sliders->sizeHolder->setActive(true);
    if (sliders->alphaHolder && !sliders->alphaHolder->isActiveSelf()) sliders->alphaHolder->setActive(true);
    // The sliders serve nobody while they are loaded, so that loading them writes nothing to any object, while their
    // value labels follow.
    sliders->objectToSetValue = core::Handle<ResizeUIButtonsController>{};
    if (sliders->sizeHolder) sliders->sizeHolder->setActive(hasSize());
    if (hasSize()) {
        // A remembered value wins over the stored one: an object dragged to 1.4 and not yet saved
        // shows 1.4 again after another object was tapped in between.
        if (lastButtonSize != -1)
            setASizeOnTheSlider(lastButtonSize);
        else
            setTheSavedSizeOnTheSlider();
    }
    if (lastButtonAlpha != -1)
        setAlphaOnTheSlider(lastButtonAlpha);
    else
        setTheSavedAlphaOnTheSlider();
    // Done last, so that only changes made after loading reach this object.
    sliders->objectToSetValue = *this;
}

void ResizeUIButtonsController::changeTheSizeOnButton(float value) {
    if (!knownKind(theTypeOfTheButton) || !hasSize()) return;
    target().setLocalScale({value, value, value});
    lastButtonSize = value;
}

void ResizeUIButtonsController::changeTheAlphaOnButton(float value) {
    if (!knownKind(theTypeOfTheButton)) return;
    ReorderShooterControls::setAlpha(target(), value);
    lastButtonAlpha = value;
}

void ResizeUIButtonsController::saveTheSizeOnButtons() {
    // Read off the object and not from `lastButtonSize`, which is still -1 if the sliders were
    // never used on it. One axis is enough, because the scale is set uniformly.
    if (float* size = TouchLayout::sizeField(vars(), theTypeOfTheButton)) *size = target().localScale().x;
    if (float* alpha = TouchLayout::alphaField(vars(), theTypeOfTheButton))
        *alpha = ReorderShooterControls::alphaOf(target());
}

void ResizeUIButtonsController::forget(float size, float alpha) {
    lastButtonSize = hasSize() ? size : -1;
    lastButtonAlpha = alpha;
    // The sliders are shared, so an object they do not serve changes only its own remembered
    // values and leaves the display alone.
    if (sliders && sliders->objectToSetValue.get() == this) {
        // Moved while they serve nobody, so that their value labels follow and the button is left as it is.
        sliders->objectToSetValue = core::Handle<ResizeUIButtonsController>{};
        if (sliders->sizeSlider && hasSize()) sliders->sizeSlider->setValue(size);
        if (sliders->alphaSlider) sliders->alphaSlider->setValue(alpha);
        sliders->objectToSetValue = *this;
    }
}

} // namespace settings
