/*
 * Checks the recipes behind skins and stickers, and the pictures painted from them and for the
 * materials. Books find recipes by path, and the painters turn a recipe or a seed into pixels,
 * which the tests then measure: whether two pictures are equal, how far the colours spread, how
 * much is solid, how large the step across a seam is. Faulty recipes must be refused with one
 * logged error that names the file and the field. The noise under the painters is compared with
 * its faster table and grid forms.
 */
#include "platform/core/Strings.h"
#include "platform/paint/Field.h"
#include "platform/paint/FractalNoise.h"
#include "platform/paint/MaterialPainter.h"
#include "platform/paint/SkinBook.h"
#include "platform/paint/SkinPainter.h"
#include "platform/paint/StickerBook.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"

namespace paint {
namespace {

using testing::HasSubstr;

// The counts stand in the order of kTierWords, since the tier number indexes both.
struct SkinTableRow {
    std::string_view group, folder, stem;
    std::array<int, 4> counts; // Basic, Rare, Epic, Unique.
};

// The weapons of the name-based skin tables, with how many skins each has in each tier.
const std::vector<SkinTableRow> kSkinTable{
    {"Knifes", "Bajonett", "Knife", {3, 2, 1, 5}},
    {"Pistols", "Glock", "Glock_Skin", {3, 4, 2, 2}},
    {"Pistols", "USP", "USP_Skin", {3, 3, 2, 1}},
    {"Pistols", "DesertEagle", "Deagle_Skin", {3, 3, 1, 2}},
    {"Shotguns", "M3super90", "m3super90_Skin", {3, 3, 2, 1}},
    {"Shotguns", "BM4", "BM4_Skin", {3, 2, 1, 3}},
    {"SMG", "Mac_10", "Smg_Mac_Skin", {3, 3, 2, 1}},
    {"SMG", "P90", "P90_Skin", {3, 3, 3, 1}},
    {"SMG", "Ump_45", "ump45_Skin", {3, 2, 2, 1}},
    {"Assault", "AUG", "AUG_Skin", {4, 3, 2, 2}},
    {"Assault", "FrenchAssault", "FrenchAs_Skin", {3, 3, 2, 1}},
    {"Assault", "Ak-47", "AK47_Skin", {3, 3, 3, 2}},
    {"Assault", "m4a1", "m4a1_Skin", {3, 3, 2, 2}},
    {"Snipers", "Magnum", "Magnum", {3, 3, 3, 2}},
    {"Snipers", "Scout", "Scout_Skin", {3, 2, 3, 2}},
    {"Equipment", "Grenade", "Grenade_Skin", {3, 3, 2, 3}},
    {"Equipment", "Hands", "Hand", {3, 3, 2, 2}},
    {"Pistols", "Fiveseven", "Fiveseven_Skin", {3, 3, 3, 3}},
    {"Pistols", "Tec9", "Tec9_Skin", {2, 2, 2, 2}},
};

TEST(Skins, EveryPathOfTheSkinTablesHasARecipe) {
    support::LogCapture log;
    SkinBook book;
    ASSERT_TRUE(book.loadAll());
    // A set, so two rows that built the same path would count once and miss the total of 188.
    // AUG's first count of 4 gives the numbers 1 to 4 in its Basic tier.
    std::set<std::string> expected;
    for (const SkinTableRow& row : kSkinTable)
        for (std::size_t tier = 0; tier < kTierWords.size(); ++tier)
            for (int n = 1; n <= row.counts[tier]; ++n)
                expected.insert(SkinBook::pathFor(row.group, row.folder, row.stem, kTierWords[tier], n));
    ASSERT_EQ(expected.size(), 188u);
    for (const std::string& path : expected)
        EXPECT_NE(book.skinForPath(path), nullptr) << path;
    // Written out in full, these two check the form of the path as well as the count: the fourth
    // exists, and the fifth gives null instead of some default recipe.
    EXPECT_NE(book.skinForPath("Textures/WeaponSkins/Textures/Assault/AUG/AUG_Skin_Basic_4"), nullptr);
    EXPECT_EQ(book.skinForPath("Textures/WeaponSkins/Textures/Assault/AUG/AUG_Skin_Basic_5"), nullptr);

    // Paths from elsewhere join the same book.
    book.add("Textures/Catalogue/AK47_R_Tide", *book.skinForPath(*expected.begin()));
    EXPECT_NE(book.skinForPath("Textures/Catalogue/AK47_R_Tide"), nullptr);
}

render::Image painted(const SkinRecipe& recipe, int size = 128) {
    render::Image image{{size, size}};
    paintSkin(recipe, image);
    return image;
}

TEST(Skins, PaintingFollowsTheSeedAndNothingElse) {
    // Walks the enum by number, which needs its values to run from 0 without gaps; a pattern added
    // with a name is then covered too.
    for (int pattern = 0; pattern < static_cast<int>(core::kEnumNames<Pattern>.size()); ++pattern) {
        SkinRecipe recipe{
            .pattern = static_cast<Pattern>(pattern),
            .palette = {core::Color::fromHex(0x2B3A55), core::Color::fromHex(0xE8ECF0), core::Color::fromHex(0xC23A3A)},
            .seed = 7,
            .boldness = 0.8f,
            .wear = 0.3f};
        SCOPED_TRACE(core::nameOf(recipe.pattern));
        const render::Image first = painted(recipe);
        // A second painting from the same recipe must match pixel for pixel, so a painter may not
        // let state from an earlier call or the clock into the picture.
        EXPECT_TRUE(std::ranges::equal(first.pixels(), painted(recipe).pixels()));
        recipe.seed = 8;
        const render::Image reseeded = painted(recipe);
        EXPECT_FALSE(std::ranges::equal(first.pixels(), reseeded.pixels())) << "the seed places the shapes";
    }
}

// How far the colours of a picture spread: a loud skin spreads further than a quiet one.
float colourSpread(const render::Image& image) {
    // Finds the mean colour, then the average distance of the pixels from it; alpha is ignored.
    // One flat colour gives 0, and a picture half black, half white has its mean at 127.5 and
    // gives 127.5 * sqrt(3), about 221. The image must not be empty, as both steps divide by the
    // pixel count.
    core::Vec3 sum{0};
    for (const render::Pixel pixel : image.pixels())
        sum += core::Vec3{pixel.r, pixel.g, pixel.b};
    const core::Vec3 mean = sum / static_cast<float>(image.pixels().size());
    float spread = 0;
    for (const render::Pixel pixel : image.pixels())
        spread += glm::length(core::Vec3{pixel.r, pixel.g, pixel.b} - mean);
    return spread / static_cast<float>(image.pixels().size());
}

TEST(Skins, ABolderRecipeIsVisiblyBolder) {
    for (const Pattern pattern :
         {Pattern::Woodland, Pattern::Hexagons, Pattern::Stripes, Pattern::Tiger, Pattern::Solid}) {
        SkinRecipe recipe{
            .pattern = pattern,
            .palette = {core::Color::fromHex(0xFF8A1E), core::Color::fromHex(0x141414), core::Color::fromHex(0x3D8BFF)},
            .seed = 3,
            .boldness = 0.15f};
        const float quiet = colourSpread(painted(recipe));
        recipe.boldness = 0.95f;
        // The seed and palette stay the same, so the change comes from boldness alone. A quiet
        // spread of 40 needs more than 46 here.
        EXPECT_GT(colourSpread(painted(recipe)), quiet * 1.15f) << core::nameOf(pattern);
    }
}

TEST(Skins, ABadRecipeIsReportedWithItsNameAndField) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"pattern": "paisley", "palette": ["#000000", "#FFFFFF"], "seed": 1, "bold": 0.5})",
         "pattern: expected one of"},
        {R"({"pattern": "fade", "palette": ["#000000"], "seed": 1, "bold": 0.5})", "palette: expected 2 to 6 colours"},
        {R"({"pattern": "fade", "palette": ["#000000", "#FFFFFF"], "seed": 1, "bold": 1.5})", "bold: expected 0 to 1"},
        {R"({"pattern": "fade", "palette": ["#000000", "white"], "seed": 1, "bold": 0.5})",
         "palette[1]: expected a colour"},
    };
    for (const auto& [text, fault] : cases) {
        support::LogCapture log;
        EXPECT_FALSE(readSkinRecipe(core::Data::parse(text, "skins/X.json")));
        const std::vector<std::string> errors = log.takeErrors();
        ASSERT_EQ(errors.size(), 1u) << fault;
        EXPECT_THAT(errors[0], HasSubstr("skins/X.json: " + fault));
    }
}

TEST(Skins, SwatchesOfEveryTableSkin) {
    support::LogCapture log;
    SkinBook book;
    ASSERT_TRUE(book.loadAll());
    // For a person to look at; nothing is painted unless pictures are asked for.
    for (const std::string& path : book.paths())
        if (path.find("/AK47_Skin_") != std::string::npos || path.find("/Knife_") != std::string::npos)
            support::savePicture("skin-" + path.substr(path.rfind('/') + 1), [&] {
                render::Image image{{kSkinSize, kSkinSize}};
                // The path comes from the book's own list, so the lookup finds a recipe and its
                // pointer can be followed without a check.
                paintSkin(*book.skinForPath(path), image);
                return image;
            });
}

TEST(Stickers, EveryDesignLoadsAndStandsClearOfItsSquare) {
    support::LogCapture log;
    StickerBook book;
    ASSERT_TRUE(book.loadAll());
    // Adding or removing a design means changing this number.
    EXPECT_EQ(book.paths().size(), 24u);
    for (const std::string& path : book.paths()) {
        SCOPED_TRACE(path);
        render::Image image{{kStickerSize, kStickerSize}};
        paintSticker(*book.designForPath(path), image);
        // Die-cut: the corners are clear and something solid stands in the middle.
        EXPECT_EQ(image.at(0, 0).a, 0);
        EXPECT_EQ(image.at(kStickerSize - 1, kStickerSize - 1).a, 0);
        int solid = 0;
        for (const render::Pixel pixel : image.pixels())
            solid += pixel.a == 255;
        // Pixels with partial alpha, as on soft edges, are not counted. The limit is an eighth of
        // the square: at a side of 256, more than 8192 of 65536 pixels.
        EXPECT_GT(solid, kStickerSize * kStickerSize / 8);
        support::savePicture("sticker-" + path.substr(path.rfind('/') + 1), [&] { return image; });
    }
}

TEST(Stickers, ABadDesignIsReportedWithItsNameAndField) {
    support::LogCapture log;
    const std::string text = R"({"name": "Bad", "shapes": [{"shape": "star", "centre": [0.5, 0.5], "points": 2,
        "outer": 0.4, "inner": 0.2, "color": "#FFFFFF"}]})";
    EXPECT_FALSE(readSticker(core::Data::parse(text, "stickers/Bad.json")));
    const std::vector<std::string> errors = log.takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("stickers/Bad.json: shapes[0].points: expected 3 to 16"));
}

// The step in colour across the seam, against the usual step between neighbouring pixels.
float seamRatio(const render::Image& image) {
    // Adds the differences of the three colour channels, at most 3 * 255 = 765; alpha is left out.
    const auto step = [&](int x0, int y0, int x1, int y1) {
        const render::Pixel a = image.at(x0, y0);
        const render::Pixel b = image.at(x1, y1);
        return static_cast<float>(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
    };
    // The width serves for both axes, so the image must be square.
    const int size = image.size().x;
    float seam = 0;
    float inside = 0;
    for (int i = 0; i < size; ++i) {
        // Tiled copies put the last column beside the first and the last row against the first, so
        // those pairs make the seam. The inner pairs lie across the middle, at 127 and 128 for a
        // size of 256.
        seam += step(size - 1, i, 0, i) + step(i, size - 1, i, 0);
        inside += step(size / 2 - 1, i, size / 2, i) + step(i, size / 2 - 1, i, size / 2);
    }
    // A ratio near 1 means that the seam is no rougher than the middle; 500 against 400 gives
    // 1.25. The floor of 1 keeps a flat middle from dividing by zero.
    return seam / std::max(inside, 1.0f);
}

TEST(Materials, EverySurfaceTilesWithoutASeam) {
    for (int material = 0; material < static_cast<int>(core::kEnumNames<MaterialTexture>.size()); ++material) {
        const auto kind = static_cast<MaterialTexture>(material);
        render::Image image{{256, 256}};
        paintMaterial(kind, 5, image);
        EXPECT_LT(seamRatio(image), 2.5f) << core::nameOf(kind);
        support::savePicture(fmt::format("material-{}", core::replaceAll(core::nameOf(kind), " ", "-")), [&] {
            render::Image large{{kMaterialSize, kMaterialSize}};
            paintMaterial(kind, 5, large);
            return large;
        });
    }
}

// The painters read noise through tables and fields for speed; both must give what the noise itself gives, and keep
// repeating across the picture's edges.
TEST(Noise, TablesAndFieldsGiveTheNoiseItself) {
    const Noise noise{42};
    for (const auto& [period, octaves] : std::vector<std::pair<int, int>>{{3, 3}, {14, 4}, {7, 5}, {300, 2}}) {
        const FractalNoise table{noise, period, octaves};
        // The points cover negative coordinates, places many periods out and the edge of a period,
        // where wrapping would go wrong first.
        for (const core::Vec2& point : {core::Vec2{0.3f, 0.7f}, core::Vec2{-4.25f, 9.5f}, core::Vec2{123.4f, -56.7f},
                                        core::Vec2{static_cast<float>(period), 0.01f}})
            EXPECT_FLOAT_EQ(table.at(point), noise.fractal(point, period, octaves)) << period << " " << point.x;
    }
    const FractalNoise table{noise, 5, 3};
    // Scaling by 5, the table's period, makes one picture span one whole period, so the function
    // repeats at the edges.
    const auto function = [&](core::Vec2 uv) { return table.at(uv * 5.0f); };
    const Field field{{64, 64}, 4, function};
    // Exact at its grid points, close between them, and the last column leads back into the first.
    EXPECT_FLOAT_EQ(field.at(8, 12), function({8.5f / 64, 12.5f / 64}));
    EXPECT_NEAR(field.at(10, 13), function({10.5f / 64, 13.5f / 64}), 0.02f);
    EXPECT_NEAR(field.at(63, 30), function({63.5f / 64, 30.5f / 64}), 0.02f);
}

} // namespace
} // namespace paint
