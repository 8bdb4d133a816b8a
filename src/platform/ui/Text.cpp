/*
 * Holds a string with its settings and caches two stages of typesetting: the shaped text, and the
 * block of glyphs placed for one box and scale. The setters only drop what they outdate;
 * `preferredSize` and `paint` fill in the shaped text when they need it, and `paint` alone makes
 * the block.
 */
#include "platform/ui/Text.h"

#include "platform/scene/World.h"
#include "platform/ui/Painter.h"
#include "platform/ui/UiSystem.h"

namespace ui {

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    settingsChanged(true);
}

std::string Text::plainText() const { return settings_.richText ? text::plainText(text_) : text_; }

void Text::setSettings(const text::TextSettings& settings) {
    if (settings == settings_) return;
    // Other settings, such as size, alignment and wrapping, keep the shaped text and only place it
    // again. A new setting that affects shaping has to join this comparison.
    const bool reshape = settings.family != settings_.family || settings.bold != settings_.bold ||
                         settings.richText != settings_.richText;
    settings_ = settings;
    settingsChanged(reshape);
}

void Text::setFontSize(float size) {
    // The small setters change a copy, so that `setSettings` can compare it with the current
    // settings and do nothing when they are equal.
    auto settings = settings_;
    settings.size = std::max(size, 1.0f);
    setSettings(settings);
}

void Text::setBold(bool bold) {
    auto settings = settings_;
    settings.bold = bold;
    setSettings(settings);
}

void Text::setAlignment(text::HorizontalAlign horizontal, text::VerticalAlign vertical) {
    auto settings = settings_;
    settings.horizontal = horizontal;
    settings.vertical = vertical;
    setSettings(settings);
}

void Text::setWraps(bool wraps) {
    auto settings = settings_;
    settings.wrap = wraps;
    setSettings(settings);
}

void Text::setBestFit(bool bestFit, float minSize) {
    auto settings = settings_;
    settings.bestFit = bestFit;
    settings.minSize = minSize;
    setSettings(settings);
}

void Text::setRichText(bool rich) {
    auto settings = settings_;
    settings.richText = rich;
    setSettings(settings);
}

void Text::settingsChanged(bool reshape) {
    // The block is built from the shaped text, so it goes stale in either case.
    if (reshape) shaped_.reset();
    blockStale_ = true;
    changed();
}

text::Typesetter& Text::typesetter() {
    // Looked up at the first use and kept, as the constructor has no world to ask.
    if (!typesetter_) typesetter_ = &world().system<UiSystem>().typesetter();
    return *typesetter_;
}

const text::ShapedText& Text::shaped() {
    if (!shaped_) shaped_ = typesetter().shape(text_, settings_);
    return *shaped_;
}

std::optional<core::Vec2> Text::preferredSize(float width) { return typesetter().measure(shaped(), settings_, width); }

void Text::paint(Painter& painter, const core::Rect& rect) {
    if (text_.empty()) return;
    const core::Vec2 box = rect.size();
    const float scale = painter.pixelScale();
    // A block fits one box, one pixel scale and one generation of the atlas, since its glyphs
    // carry texture coordinates into that atlas. A change in one of them places the text again.
    if (blockStale_ || box != blockBox_ || scale != blockScale_ ||
        block_.atlasGeneration != typesetter().atlas().generation()) {
        block_ = typesetter().place(shaped(), settings_, box, scale);
        blockBox_ = box;
        blockScale_ = scale;
        blockStale_ = false;
    }
    const core::Color own = shownColor();
    const core::Color shade = tint();
    for (const text::PlacedGlyph& glyph : block_.glyphs) {
        // A glyph coloured by a tag keeps its own colour under the tint, and fades with the label:
        // a tag alpha of 0.5 under an own alpha of 0.8 gives 0.4.
        const core::Color color = glyph.fromTag ? core::Color{glyph.color.r * shade.r, glyph.color.g * shade.g,
                                                              glyph.color.b * shade.b, glyph.color.a * own.a}
                                                : own;
        const core::Rect area{rect.min + glyph.area.min, rect.min + glyph.area.max};
        painter.quad(area, glyph.uv, color);
    }
}

} // namespace ui
