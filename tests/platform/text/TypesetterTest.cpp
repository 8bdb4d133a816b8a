/*
 * Checks the Typesetter by shaping strings, placing them in boxes and reading back glyph quads,
 * line counts, sizes and the atlas, and checks markup parsing without laying anything out. Text
 * takes two steps: shape() turns a string and its settings into shaped text, then place() turns
 * that into a block for one box and scale and puts the glyphs' ink into the atlas. Shaped text can
 * be placed again in other boxes or sizes. The shared typesetter carries its atlas from test to
 * test, so the test that fills and clears an atlas builds its own.
 */
#include "platform/text/Typesetter.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace text {
namespace {

using testing::Lt;

class Typesetting : public testing::Test {
protected:
    // Built on first use and kept until the program ends, so a test must not count on an empty
    // atlas or on a certain atlas size here.
    static Typesetter& typesetter() {
        static Typesetter shared;
        return shared;
    }

    support::LogCapture log;
};

TEST_F(Typesetting, EveryScriptOfTheGameHasRealGlyphsInBothFamilies) {
    const std::vector<std::pair<std::string, std::string>> samples{
        {"Latin", "Weapons & Cases"}, {"Cyrillic", "Оружие и кейсы"},
        {"Chinese", "武器库和箱子"},  {"Japanese", "武器とカード"},
        {"Korean", "무기 상자"},      {"Devanagari", "हथियार और केस"},
        {"Thai", "อาวุธและกล่อง"},      {"Skull", "☠"}};
    for (const Family family : {Family::Title, Family::Body}) {
        for (const auto& [script, sample] : samples) {
            TextSettings settings;
            settings.family = family;
            const ShapedText shaped = typesetter().shape(sample, settings);
            EXPECT_FALSE(shaped.hasMissingGlyphs) << script;
            const TextBlock block = typesetter().place(shaped, settings, {2000, 100}, 1);
            // Every character but the spaces left ink in the atlas.
            EXPECT_GE(block.glyphs.size(), 1u) << script;
            // An empty block would pass this loop unchecked, which is why the glyph count is
            // tested first.
            for (const PlacedGlyph& glyph : block.glyphs)
                EXPECT_FALSE(glyph.uv.isEmpty()) << script;
        }
    }
}

// The atlas is held twice, here and on the device, so it starts small; a screen whose glyphs fill it gets a larger one
// rather than having them drawn again each frame, and the largest is cleared in place.
TEST_F(Typesetting, AFullGlyphAtlasGrowsToTheLargestSideAndThenClearsInPlace) {
    // The shared typesetter may already hold glyphs or a grown atlas, and the first check below
    // needs one that still has its first size.
    Typesetter own;
    GlyphAtlas& atlas = own.atlas();
    const auto fillUp = [&] {
        TextSettings settings;
        const ShapedText shaped = own.shape("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", settings);
        // The string is shaped once and placed at 40, 44, 48 and so on, as each size needs its own
        // glyph images. The bound of 1000 ends the loop if the atlas never fills, leaving the
        // failure to the assertion after it.
        for (float size = 40; !atlas.isFull() && size < 1000; size += 4) {
            settings.size = size;
            own.place(shaped, settings, {100000, 100000}, 1);
        }
        // A failed ASSERT returns from this lambda only, so the rounds below would still go on.
        ASSERT_TRUE(atlas.isFull());
    };
    EXPECT_EQ(atlas.size(), GlyphAtlas::kFirstSize);
    std::vector<int> sides;
    // Index 0 is the texture before any clearing and index n the one after round n, so 1 against 0
    // shows the first growth and 3 against 2 the last round.
    std::vector<render::TexturePtr> textures{atlas.texture()};
    for (int round = 0; round < 3; ++round) {
        fillUp();
        atlas.clear();
        EXPECT_FALSE(atlas.isFull());
        EXPECT_EQ(atlas.texture()->size(), core::IVec2(atlas.size()));
        sides.push_back(atlas.size());
        textures.push_back(atlas.texture());
    }
    // With a first side S this gives 2S, 4S and 8S, the later two capped at kLargestSize. The last
    // texture check needs the cap to be reached by the second round, so raising kLargestSize above
    // 4S calls for more rounds.
    std::vector<int> expected{GlyphAtlas::kFirstSize * 2};
    while (expected.size() < 3)
        expected.push_back(std::min(expected.back() * 2, GlyphAtlas::kLargestSize));
    EXPECT_EQ(sides, expected);
    EXPECT_NE(textures[1], textures[0]) << "a grown atlas is a new texture, so the device takes its new size";
    EXPECT_EQ(textures[3], textures[2]) << "the largest atlas is cleared in place";
}

TEST_F(Typesetting, ShapingJoinsDevanagariClustersInsteadOfMappingCharacters) {
    // Ka, virama, ssa: three characters that join into one conjunct.
    const ShapedText shaped = typesetter().shape("क्ष", {});
    EXPECT_FALSE(shaped.hasMissingGlyphs);
    // Fewer than three, rather than one, also lets a font pass that sets the conjunct as two
    // glyphs.
    EXPECT_THAT(shaped.glyphs.size(), Lt(3u));
}

TEST_F(Typesetting, MarkupSetsStylesAndLiteralTextIsNeverRead) {
    struct Case {
        std::string markup;
        std::string plain;
        std::size_t runs;
    };
    // A run is a stretch of one style: in the first case "Alex" is bold and blue and " ☠" is
    // plain, which makes two. In the last, literal text stands inside an unfinished tag and does
    // not complete it, so all of it stays visible as one run.
    const std::vector<Case> cases{
        {"<b><color=#00aeff>Alex</color></b> ☠", "Alex ☠", 2},
        {"<size=22>25</size><size=16>/90</size>", "25/90", 2},
        {"<color=#FF4A4A80>half</color>", "half", 1},
        {"<color=red>x</color>", "x", 1},
        {"a < b <i>c</i> </b>", "a < b <i>c</i> </b>", 1}, // Unknown or unopened tags stay as written.
        {"<color=" + literal("</color><b>Bob") + ">", "<color=</color><b>Bob>", 1},
    };
    for (const Case& test : cases) {
        const StyledText styled = parseMarkup(test.markup);
        EXPECT_EQ(styled.plain, test.plain) << test.markup;
        EXPECT_EQ(styled.runs.size(), test.runs) << test.markup;
    }

    const StyledText tagged = parseMarkup("<b><color=#00aeff>A</color></b><color=#FF4A4A80>B</color>");
    ASSERT_EQ(tagged.runs.size(), 2u);
    EXPECT_TRUE(tagged.runs[0].style.bold);
    EXPECT_EQ(tagged.runs[0].style.color, core::Color::fromHex(0x00AEFF));
    EXPECT_FALSE(tagged.runs[1].style.bold);
    // The fourth hex pair is the alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(tagged.runs[1].style.color->a, 128 / 255.0f, 1e-6f);

    // A player's name stays exactly as typed inside the kill feed's markup.
    const std::string name = "</color></b><size=99>Bob";
    EXPECT_EQ(plainText("<b><color=red>" + literal(name) + "</color></b>"), name);
    const StyledText feed = parseMarkup("<b><color=red>" + literal(name) + "</color></b>");
    ASSERT_EQ(feed.runs.size(), 1u);
    // The size tag belongs to the name, so it must not set a size, nor may the closing tags in the
    // name split the one bold red run.
    EXPECT_FALSE(feed.runs[0].style.size.has_value());
}

TEST_F(Typesetting, LongTextsWrapWithinTheBoxAndBestFitShrinksThemUntilTheyFit) {
    TextSettings settings;
    settings.size = 24;
    const ShapedText sentence = typesetter().shape("Die Einstellungen werden beim nächsten Start übernommen", settings);
    const TextBlock wrapped = typesetter().place(sentence, settings, {200, 400}, 1);
    EXPECT_GT(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.extent.x, 200.5f);
    EXPECT_TRUE(wrapped.fits);
    // Ink may reach slightly past a glyph's advance, so the quads get 3 units of slack where the
    // measured extent gets 0.5.
    for (const PlacedGlyph& glyph : wrapped.glyphs)
        EXPECT_LE(glyph.area.max.x, 203) << "a glyph sticks out of the box";

    const ShapedText word = typesetter().shape("Einstellungen", settings);
    const TextBlock cut = typesetter().place(word, settings, {80, 30}, 1);
    EXPECT_FALSE(cut.fits) << "a word longer than the line has to be broken";
    // The word shaped before is placed again, so best fit is the work of place(): it picks a size
    // from 6 up to the 24 of the settings and reports it in the block.
    settings.bestFit = true;
    settings.minSize = 6;
    const TextBlock shrunk = typesetter().place(word, settings, {80, 30}, 1);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_THAT(shrunk.size, Lt(24.0f));

    // Size tags shrink along with the text, keeping the ammo counter's proportions.
    settings.bestFit = false;
    const ShapedText ammo = typesetter().shape("<size=22>25</size><size=16>/90</size>", settings);
    const TextBlock counter = typesetter().place(ammo, settings, {200, 40}, 1);
    // The five glyphs are "25/90": index 0 is the "2" set at 22 and index 3 the "9" set at 16, so
    // a digit is compared with a digit and not with the slash.
    ASSERT_EQ(counter.glyphs.size(), 5u);
    EXPECT_GT(counter.glyphs[0].area.size().y, counter.glyphs[3].area.size().y);
}

} // namespace
} // namespace text
