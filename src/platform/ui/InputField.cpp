#include "platform/ui/InputField.h"

#include "platform/core/Strings.h"
#include "platform/scene/World.h"
#include "platform/text/Markup.h"
#include "platform/ui/UiSystem.h"

#include <cmath>

namespace ui {
namespace {

// The caret blinks at the pace that text fields on phones use.
constexpr float kCaretBlinkSeconds = 0.5f;

// A held Backspace starts repeating after half a second, then takes about twenty characters a second, as desktop
// keyboards do by default.
constexpr float kRepeatDelaySeconds = 0.5f;
constexpr float kRepeatIntervalSeconds = 0.05f;

void eraseLastCharacter(std::string& text) {
    if (text.empty()) return;
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.erase(end);
}

} // namespace

std::string InputField::limited(std::string_view text) const {
    std::string kept;
    std::size_t count = 0;
    while (!text.empty()) {
        const char32_t character = core::takeCharacter(text);
        // One line: line breaks, tabs and other control characters are not kept.
        if (character < 0x20 || character == 0x7F) continue;
        if (characterLimit_ > 0 && count == static_cast<std::size_t>(characterLimit_)) break;
        core::appendCharacter(kept, character);
        ++count;
    }
    return kept;
}

void InputField::setText(std::string_view text) {
    std::string next = limited(text);
    if (next == text_) return;
    text_ = std::move(next);
    show();
    onValueChanged.raise(text_);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    setText(text_);
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    if (text) text->setRichText(false);
    show();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    show();
}

void InputField::focus() {
    if (focused_ || !isInteractable()) return;
    focused_ = true;
    caretClock_ = 0;
    // A Backspace already held when the field takes the keyboard waits out the delay, as a fresh press does.
    backspaceHeld_ = -kRepeatDelaySeconds;
    world().system<UiSystem>().setFocus(this);
    show();
}

void InputField::endEdit() {
    if (!focused_) return;
    focused_ = false;
    if (UiSystem* system = world().findSystem<UiSystem>()) system->setFocus(nullptr);
    show();
    onEndEdit.raise(text_);
}

void InputField::onPointerClick(const PointerEvent&) { focus(); }

void InputField::onDisable() {
    Selectable::onDisable();
    endEdit();
}

void InputField::onUpdate() {
    if (!focused_) return;
    const auto* input = world().findSystem<input::Input>();
    if (!input) return;
    if (!isInteractable()) return endEdit();

    // Each step on what the steps before it left, so that the limit and Backspace meet the text as the player saw it.
    std::string next = text_;
    for (const input::Keystroke& stroke : input->keystrokes()) {
        if (!stroke.key) {
            next += stroke.text;
            next = limited(next);
        } else if (*stroke.key == input::Key::Backspace) {
            eraseLastCharacter(next);
            backspaceHeld_ = -kRepeatDelaySeconds;
        } else if (*stroke.key == input::Key::Enter || *stroke.key == input::Key::Escape) {
            setText(next);
            return endEdit();
        }
    }
    if (input->isDown(input::Key::Backspace)) {
        backspaceHeld_ += time().realDelta();
        for (; backspaceHeld_ >= 0; backspaceHeld_ -= kRepeatIntervalSeconds)
            eraseLastCharacter(next);
    }
    setText(next);

    const bool caretWasShown = std::fmod(caretClock_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    caretClock_ += time().realDelta();
    const bool caretShown = std::fmod(caretClock_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    if (caretShown != caretWasShown) show();
}

void InputField::show() {
    const bool caretShown = focused_ && std::fmod(caretClock_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    if (Text* text = textComponent_) text->setText(caretShown ? text_ + "|" : text_);
    if (Graphic* placeholder = placeholder_) placeholder->setEnabled(text_.empty() && !focused_);
}

} // namespace ui
