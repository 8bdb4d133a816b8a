#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

// One line of text that the player types. A click gives it the keyboard; Enter, Escape or a press elsewhere ends the
// edit. What is typed is shown exactly as typed, never read as markup, and is cut to `characterLimit` characters
// (0 for no limit). Letters and Backspace take effect in the order they were typed, however many come in a frame,
// and a held Backspace repeats as a keyboard's does. The placeholder shows while the field is empty.
namespace ui {

class InputField : public Selectable {
public:
    core::Event<const std::string&> onValueChanged;
    core::Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);

    void setTextComponent(Text* text);
    void setPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    void focus();
    void endEdit();

    void onPointerClick(const PointerEvent& event) override;

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    std::string limited(std::string_view text) const;
    void show();

    core::Handle<Text> textComponent_;
    core::Handle<Graphic> placeholder_;
    std::string text_;
    int characterLimit_ = 0;
    float caretClock_ = 0;
    float backspaceHeld_ = 0; // Seconds since Backspace went down or last repeated, less the repeat's delay.
    bool focused_ = false;
};

} // namespace ui
