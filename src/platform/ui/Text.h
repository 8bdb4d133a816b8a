#pragma once

#include "platform/text/Typesetter.h"
#include "platform/ui/Graphic.h"

#include <string>

// A label. Its text is rich text unless `setRichText(false)`; put anything a player wrote through `text::literal`.
// Sizes are canvas units. With best fit the text shrinks until it fits its rectangle, down to the least size.
namespace ui {

class Text : public Graphic {
public:
    Text() { setPointerTarget(false); }

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    // What it reads, markup removed.
    std::string plainText() const;

    const text::TextSettings& settings() const { return settings_; }
    void setSettings(const text::TextSettings& settings);

    void setFontSize(float size);
    void setBold(bool bold);
    void setAlignment(text::HorizontalAlign horizontal, text::VerticalAlign vertical);
    void setWraps(bool wraps);
    void setBestFit(bool bestFit, float minSize);
    void setRichText(bool rich);

    // As of the last drawing: the size it was set in, and whether it fitted.
    float shownSize() const { return block_.size; }
    bool fits() const { return block_.fits; }

    void paint(Painter& painter, const core::Rect& rect) override;
    std::optional<core::Vec2> preferredSize(float width) override;

private:
    text::Typesetter& typesetter();
    const text::ShapedText& shaped();
    void settingsChanged(bool reshape);

    std::string text_;
    text::TextSettings settings_;
    text::Typesetter* typesetter_ = nullptr;

    std::optional<text::ShapedText> shaped_;
    text::TextBlock block_;
    core::Vec2 blockBox_{-1, -1};
    float blockScale_ = 0;
    bool blockStale_ = true;
};

} // namespace ui
