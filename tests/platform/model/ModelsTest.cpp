/*
 * Loads the game's weapon, hand and attachable models and measures what comes out: triangle
 * counts, vertex data, sticker squares, lengths, silhouettes, moving parts and mounts. The tests
 * share a list of shape names and a loader that records a failure and hands back an empty model,
 * so that a loop can go on to the next shape. For the silhouettes, a model becomes a mask of drawn
 * pixels, and the masks are compared pair by pair. The last test feeds faulty JSON to the reader
 * and expects one logged error for each text.
 */
#include "platform/core/Strings.h"
#include "platform/model/ModelFile.h"
#include "platform/model/Silhouette.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"

namespace model {
namespace {

using testing::HasSubstr;

// Every shape that the game shows, by file.
const std::vector<std::string> kShapes{"Glock",
                                       "USP",
                                       "Fiveseven",
                                       "Tec9",
                                       "Deagle",
                                       "M3Super90",
                                       "BM4",
                                       "Mac10",
                                       "UMP45",
                                       "P90",
                                       "MP5S",
                                       "AUG",
                                       "FrenchAssault",
                                       "AK47",
                                       "M4A1",
                                       "SG556",
                                       "Scout",
                                       "Magnum",
                                       "knives/Bajonett",
                                       "knives/Karambit",
                                       "knives/PushKnives",
                                       "knives/Huntsman",
                                       "knives/Butterfly",
                                       "FragGrenade",
                                       "CT_Hands",
                                       "T_Hands",
                                       "Silencer",
                                       "Tracker"};

constexpr int kMaxTriangles = 2500;

// A gun needs this many triangles for its outline and bevels to read; knives, the grenade and attachables are small
// in the hand and on screen, and an attachable adds to its gun's budget.
int minimumTrianglesOf(const ModelMesh& model) {
    static const std::set<std::string> guns{"Pistol", "Shotgun", "SMG", "Assault", "Sniper"};
    if (guns.contains(model.category)) return 500;
    return model.category == "Silencer" || model.category == "Tracker" ? 60 : 150;
}

ModelMesh load(const std::string& name) {
    std::optional<ModelMesh> model = loadModel(fmt::format("weapons/models/{}.json", name));
    // ADD_FAILURE marks the test as failed but lets it run on. The fatal checks of GoogleTest
    // cannot be used here, since they return without a value and this function has to return a
    // model.
    if (!model) ADD_FAILURE() << name << " does not load";
    return model.value_or(ModelMesh{});
}

TEST(Models, EveryShapeLoadsWithinItsBudgetAndHasSoundVertices) {
    support::LogCapture log;
    for (const std::string& name : kShapes) {
        SCOPED_TRACE(name);
        const ModelMesh model = load(name);
        EXPECT_GE(model.triangleCount(), minimumTrianglesOf(model));
        EXPECT_LE(model.triangleCount(), kMaxTriangles);
        for (const Part& part : model.parts) {
            SCOPED_TRACE(part.name);
            EXPECT_FALSE(part.mesh.indices.empty());
            for (const render::Vertex& vertex : part.mesh.vertices) {
                // ASSERT leaves the whole test at the first bad vertex, so a broken mesh gives one
                // message instead of thousands, and the shapes after it stay unchecked in that
                // run.
                ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-3f);
                ASSERT_TRUE(vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1);
            }
            for (const std::uint32_t index : part.mesh.indices)
                ASSERT_LT(index, part.mesh.vertices.size());
        }
        // A sticker's own coordinate is uv * tiling + offset, so its square starts where that
        // gives 0 and ends where it gives 1. With tiling 4 and offset -1 on an axis, it runs from
        // 1 / 4 = 0.25 to 0.25 + 1 / 4 = 0.5.
        for (const StickerPlace& place : model.stickerPlaces) {
            // The place's square must lie on the seen half of the texture, where the sticker shows on one side only.
            const core::Vec2 topLeft = -place.offset / place.tiling;
            const core::Vec2 bottomRight = topLeft + 1.0f / place.tiling;
            EXPECT_TRUE(topLeft.x >= 0 && topLeft.y >= 0 && bottomRight.x <= 1 && bottomRight.y <= 0.5f);
        }
    }
}

TEST(Models, GunsHaveTrueLengths) {
    // Overall lengths in metres, loosely: what makes a pistol a pistol and a sniper rifle long.
    const std::vector<std::tuple<std::string, float, float>> lengths{{"Glock", 0.16f, 0.22f},
                                                                     {"Deagle", 0.24f, 0.30f},
                                                                     {"Tec9", 0.28f, 0.36f},
                                                                     {"Mac10", 0.25f, 0.34f},
                                                                     {"P90", 0.45f, 0.55f},
                                                                     {"MP5S", 0.6f, 0.75f},
                                                                     {"AK47", 0.82f, 0.92f},
                                                                     {"M4A1", 0.75f, 0.9f},
                                                                     {"M3Super90", 0.9f, 1.1f},
                                                                     {"Scout", 0.95f, 1.1f},
                                                                     {"Magnum", 1.1f, 1.3f},
                                                                     {"AUG", 0.7f, 0.82f},
                                                                     {"knives/Bajonett", 0.25f, 0.34f},
                                                                     {"FragGrenade", 0.05f, 0.08f}};
    for (const auto& [name, shortest, longest] : lengths) {
        const ModelMesh model = load(name);
        // Models lie along z with the front at the greater end, so the box's extent on z is the
        // overall length.
        const float length = model.boundsMax.z - model.boundsMin.z;
        EXPECT_TRUE(length >= shortest && length <= longest) << name << " is " << length << " m long";
    }
}

// Silhouettes fitted to the same box, so that a gun scaled up does not pass for another one.
std::vector<bool> silhouetteOf(const ModelMesh& model, core::IVec2 size) {
    // The mask reads alpha alone, so it relies on the new image starting fully clear; the white
    // passed in matters only for being opaque.
    render::Image image{size};
    drawSilhouette(model, image, {255, 255, 255, 255});
    std::vector<bool> mask;
    for (const render::Pixel pixel : image.pixels())
        mask.push_back(pixel.a > 0);
    return mask;
}

// Gives the shared area divided by the joint area, from 0 for masks that do not meet to 1 for
// equal ones. For 1100 and 0110, one place is in both and three are in either, so the result is 1
// / 3. The masks must have the same length.
float overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0;
    int either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    // Two empty masks would divide zero by zero. They count as fully alike, so that two shapes
    // that draw nothing fail the comparison instead of passing it.
    return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
}

TEST(Models, EachShapeHasItsOwnSilhouette) {
    // Two silhouettes that share more than this part of their area could be taken for one another.
    constexpr float kMostOverlap = 0.68f;
    constexpr core::IVec2 kSize{160, 64};
    std::vector<std::pair<std::string, std::vector<bool>>> silhouettes;
    for (const std::string& name : kShapes) {
        const ModelMesh model = load(name);
        // Hands and attachables are left out, so two of them may look alike, or like a gun,
        // without failing.
        if (model.category == "Hands" || model.category == "Silencer" || model.category == "Tracker") continue;
        silhouettes.emplace_back(name, silhouetteOf(model, kSize));
        // A slash would read as a folder in a file name, so "knives/Karambit" is saved as
        // "silhouette-knives-Karambit". The picture is three times the mask's size on each side,
        // 480 by 192 against 160 by 64, which keeps the proportions.
        support::savePicture(fmt::format("silhouette-{}", core::replaceAll(name, "/", "-")), [&] {
            render::Image image{{480, 192}, {24, 30, 38, 255}};
            drawSilhouette(model, image, {235, 240, 245, 255}, 8);
            return image;
        });
    }
    // Starting at i + 1 takes each pair once and keeps a silhouette from being compared with
    // itself, which would give 1 and fail.
    for (std::size_t i = 0; i < silhouettes.size(); ++i)
        for (std::size_t j = i + 1; j < silhouettes.size(); ++j)
            EXPECT_LT(overlap(silhouettes[i].second, silhouettes[j].second), kMostOverlap)
                << silhouettes[i].first << " and " << silhouettes[j].first << " look alike";
}

TEST(Models, PartsMoveAndMountsFollowTheirParts) {
    support::LogCapture log;
    const ModelMesh glock = load("Glock");
    const Part* slide = glock.part("slide");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->motion.kind, Motion::Kind::Slide);
    // The front is at the greater z, so a move to the back is negative.
    EXPECT_LT(slide->motion.offsetAt(1).z, 0) << "the slide travels back";
    const Mount* magazine = glock.mount("magazine");
    ASSERT_NE(magazine, nullptr);
    EXPECT_EQ(magazine->part, glock.partIndex("magazine"));
    const Mount* muzzle = glock.mount("muzzle");
    EXPECT_NEAR(glock.mountPosition(*muzzle).z, glock.boundsMax.z, 0.01f) << "the muzzle is at the front";
}

// One faulty file and the message it must cause. The fault is matched as part of the logged line,
// so it may stop before the message ends.
struct BadModel {
    std::string text;
    std::string fault;
};

TEST(Models, ABadFileIsReportedWithItsNameAndField) {
    const std::string goodPart =
        R"({"name": "tube", "shape": "lathe", "surface": "Metal", "color": "#202020", "outline": [[0, 0.01], [0.1, 0.01]]})";
    // Each text must give exactly one error. In the first, the edge from (0, 0) to (1, 1) and the
    // edge from (1, 0) to (0, 1) cross at (0.5, 0.5). The pistol has no mounts either, yet the
    // missing trigger has to be the sole report.
    const std::vector<BadModel> cases{
        {R"({"name": "X", "category": "Silencer", "parts": [{"name": "tube", "shape": "profile", "surface": "Metal",
            "color": "#202020", "depth": 0.01, "outline": [[0, 0], [1, 1], [1, 0], [0, 1]]}],
            "mounts": [{"name": "mount", "at": [0, 0, 0]}]})",
         "parts[0].outline: the outline crosses or touches itself"},
        {R"({"name": "X", "category": "Silencer", "parts": [)" + goodPart + R"(], "mounts": []})",
         "mounts: a Silencer needs a mount \"mount\""},
        {R"({"name": "X", "category": "Silencer", "parts": [)" + goodPart +
             R"(], "mounts": [{"name": "mount", "part": "nothing", "at": [0, 0, 0]}]})",
         "mounts[0].part: no such part"},
        {R"({"name": "X", "category": "Silencer", "parts": [{"name": "tube", "shape": "lathe", "surface": "Chrome",
            "color": "#202020", "outline": [[0, 0.01], [0.1, 0.01]]}], "mounts": [{"name": "mount", "at": [0, 0, 0]}]})",
         "parts[0].surface: expected one of Metal"},
        {R"({"name": "X", "category": "Silencer", "parts": [{"name": "tube", "shape": "lathe", "surface": "Metal",
            "color": "#202020", "segments": 7, "outline": [[0, 0.01], [0.1, 0.01]]}], "mounts": [{"name": "mount", "at": [0, 0, 0]}]})",
         "parts[0].segments: expected an even number"},
        {R"({"name": "X", "category": "Pistol", "parts": [)" + goodPart + R"(]})",
         "parts: a Pistol needs a part \"trigger\""},
    };
    for (const BadModel& bad : cases) {
        support::LogCapture log;
        EXPECT_FALSE(readModel(core::Data::parse(bad.text, "weapons/models/X.json")));
        const std::vector<std::string> errors = log.takeErrors();
        // Must stop the test on a wrong count, since an empty list has no first entry to read
        // below.
        ASSERT_EQ(errors.size(), 1u) << bad.fault;
        EXPECT_THAT(errors[0], HasSubstr("weapons/models/X.json: " + bad.fault));
    }
}

} // namespace
} // namespace model
