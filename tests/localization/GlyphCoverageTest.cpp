// Every text of the localization table can be drawn in both of the game's faces: no language shows a missing glyph.
#include "localization/LocalizationFiles.h"
#include "platform/text/Typesetter.h"

#include <gtest/gtest.h>

namespace {

// Shapes each text of the localization files in the title and body faces and fails on a missing
// glyph, naming the language and the text.
TEST(LocalizationGlyphs, EveryTextOfTheTableHasGlyphsInBothFaces) {
    text::Typesetter typesetter;
    // U+E000 is a private use code point with no standard character, so it serves as the known
    // miss.
    ASSERT_TRUE(typesetter.shape("\uE000", {}).hasMissingGlyphs) << "the check can tell";
    const std::vector<localization::LocalizationEntry> entries = localization::readLocalizationAssets();
    ASSERT_GT(entries.size(), 315U);
    int checked = 0;
    for (const localization::LocalizationEntry& entry : entries) {
        for (std::size_t slot = 0; slot < localization::kLanguageCount; ++slot) {
            const auto language = static_cast<localization::LanguagesAvailable>(slot);
            const std::optional<std::string>& shown = entry.texts[language];
            // Skipped here, but the count at the end still notices the gap.
            if (!shown) continue;
            for (const text::Family family : {text::Family::Title, text::Family::Body}) {
                text::TextSettings settings;
                settings.family = family;
                // The title face is checked in bold, the body face in regular.
                settings.bold = family == text::Family::Title;
                EXPECT_FALSE(typesetter.shape(*shown, settings).hasMissingGlyphs)
                    << core::nameOf(language) << ": " << *shown;
                ++checked;
            }
        }
    }
    // With 17 languages, 316 entries would need 316 * 17 * 2 = 10744 checks; one absent text
    // leaves the count two short.
    EXPECT_EQ(checked, static_cast<int>(entries.size() * localization::kLanguageCount * 2))
        << "every slot has every text";
}

} // namespace
