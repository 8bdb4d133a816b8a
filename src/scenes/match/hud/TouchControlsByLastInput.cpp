/*
 * Reduces each frame's input to one flag, byKeys, and switches the touch controls to match it. The
 * flag is static, so a component enabled in a later scene starts from the last choice, which
 * onEnable applies before new input comes.
 */
#include "scenes/match/hud/TouchControlsByLastInput.h"

#include "platform/core/ProcessState.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace scenes::match::hud {
namespace {

bool byKeys = false;
const core::ResetOnRestart forgetHands{[] { byKeys = false; }};

// What the frame's input says of the player's hands: keys and mouse, a finger, or nothing new.
std::optional<bool> handsOf(const input::Input& input) {
    // A finger that began this frame outranks keys and mouse travel; of several, the first listed
    // decides.
    for (const input::Finger& finger : input.fingers())
        if (finger.phase == input::Finger::Phase::Began) return finger.id == window::kMouseFinger;
    for (std::size_t key = 0; key < static_cast<std::size_t>(input::Key::Count); ++key)
        if (input.wasPressed(static_cast<input::Key>(key))) return true;
    if (input.mouseDelta() != core::Vec2{0, 0} || input.wheel() != 0) return true;
    return std::nullopt;
}

} // namespace

bool TouchControlsByLastInput::playingByKeys() { return byKeys; }

void TouchControlsByLastInput::onEnable() { show(); }

void TouchControlsByLastInput::onUpdate() {
    const auto* input = world().findSystem<input::Input>();
    if (!input) return;
    if (const std::optional<bool> keys = handsOf(*input); keys && *keys != byKeys) {
        byKeys = *keys;
        show();
    }
}

void TouchControlsByLastInput::show() {
    // Active equal to byKeys is the mismatch: controls shown to keys, or hidden from touch.
    if (touchControls && touchControls->isActiveSelf() == byKeys) touchControls->setActive(!byKeys);
}

} // namespace scenes::match::hud
