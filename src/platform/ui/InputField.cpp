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
    if (!isInteractable() || input->wasPressed(input::Key::Enter) || input->wasPressed(input::Key::Escape))
        return endEdit();

    std::string next = text_;
    if (input->wasPressed(input::Key::Backspace) && !next.empty()) {
        std::size_t end = next.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(next[end]) & 0xC0) == 0x80)
            --end;
        next.erase(end);
    }
    next += input->typedText();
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
