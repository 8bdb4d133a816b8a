/*
 * Tests map files along two paths: the stored ones, listed by mapNames and read by loadMap, and
 * small ones written inline, parsed by core::Data::parse and handed to buildMap. Either path ends
 * in an optional MapGeometry that is empty on failure, so a test checks it before reading pieces,
 * spawns or solids. Geometry is inspected directly as vertices and boxes; no world is built and
 * nothing is drawn.
 */
#include "platform/level/MapFile.h"
#include "support/LogCapture.h"

namespace level {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(MapFile, EveryMapFileLoadsWithItsPiecesSpawnsAndLightMap) {
    support::LogCapture log;
    const std::vector<std::string> names = mapNames();
    // A superset, not an exact list: a newly added map needs no change here, yet the loop below
    // still holds it to the same rules.
    ASSERT_THAT(names, testing::IsSupersetOf({"District", "Morocco", "SnowYard", "TrainingMap"}));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::optional<MapGeometry> map = loadMap(name);
        ASSERT_TRUE(map.has_value());
        EXPECT_EQ(map->name, name);
        EXPECT_GT(map->pieces.size(), 10u);
        EXPECT_GT(map->texelsPerMetre, 1.0f) << "the light map is too coarse for soft shadows";
        for (const Piece& piece : map->pieces) {
            for (const PieceMesh& mesh : piece.meshes) {
                for (const render::Vertex& vertex : mesh.mesh.vertices) {
                    // Both ends, 0 and 1, are allowed. The assertion ends the whole test at the
                    // first vertex outside, so one badly laid out piece does not print a message
                    // per vertex, but later maps then go unchecked.
                    ASSERT_TRUE(glm::all(glm::greaterThanEqual(vertex.lightmapUv, core::Vec2{0})) &&
                                glm::all(glm::lessThanEqual(vertex.lightmapUv, core::Vec2{1})))
                        << piece.name << " reaches outside its light map";
                }
            }
        }
    }
}

TEST(MapFile, ABadFileIsReportedWithItsNameAndTheField) {
    struct Case {
        std::string pieces;
        std::string field;
        std::string problem;
    };
    // Each entry spoils one thing in an otherwise plausible piece. The field is the path expected
    // in the message, with the piece's index in the list, and the problem is matched as literal
    // text, brackets included.
    const std::vector<Case> cases{
        {R"([{"piece": "castle", "at": [0, 0]}])", "pieces[0].piece", "no piece called \"castle\""},
        {R"([{"piece": "house", "at": [0, 0], "size": [8, 8], "tint": "mauve"}])", "pieces[0].tint",
         "no colour named \"mauve\""},
        {R"([{"piece": "house", "at": [0, 0]}])", "pieces[0].size", "missing"},
        {R"([{"piece": "stairs", "at": [0, 0, 0, 0], "size": [1, 1, 1]}])", "pieces[0].at", "[x, z] or [x, y, z]"},
        {R"([{"piece": "wall", "from": [1, 1], "to": [1, 1]}])", "pieces[0].to", "no length"},
        {R"([{"piece": "tree", "at": [0, 0], "kind": "oak"}])", "pieces[0].kind", "round, pine, palm"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.pieces);
        // A fresh capture for each case, so an error logged for an earlier one cannot satisfy a
        // later one.
        support::LogCapture log;
        // Doubled braces are fmt's escape for literal ones; the single pair at the end takes the
        // pieces.
        const std::string text = fmt::format(
            R"({{"name": "Bad", "size": [40, 40], "spawns": {{"Team1": [[0, 0, 0]]}}, "pieces": {}}})", bad.pieces);
        EXPECT_FALSE(buildMap(core::Data::parse(text, "maps/Bad.json")).has_value());
        // AllOf inside Contains asks for one error that holds the file, the field and the problem
        // together; three messages with one part each would not pass.
        EXPECT_THAT(log.takeErrors(),
                    testing::Contains(AllOf(HasSubstr("maps/Bad.json"), HasSubstr(bad.field), HasSubstr(bad.problem))));
    }
}

TEST(MapFile, TheFingerprintFollowsTheGeometryAndNothingElse) {
    const auto build = [](std::string_view pieces) {
        return buildMap(core::Data::parse(
            fmt::format(R"({{"name": "Small", "size": [30, 30], "lightmap": 256, "spawns": {{"Team1": [[0, 0, 0]]}},
                            "pieces": {}}})",
                        pieces),
            "maps/Small.json"));
    };
    // The first two are built separately from the same text, so their equality shows that the
    // fingerprint takes in nothing that differs between builds, such as addresses. The third only
    // moves the crates from z = 3 to z = 4.
    const auto first = build(R"([{"piece": "crates", "at": [2, 3]}])");
    const auto again = build(R"([{"piece": "crates", "at": [2, 3]}])");
    const auto moved = build(R"([{"piece": "crates", "at": [2, 4]}])");
    ASSERT_TRUE(first && again && moved);
    EXPECT_EQ(first->fingerprint(), again->fingerprint());
    EXPECT_NE(first->fingerprint(), moved->fingerprint());
}

TEST(MapFile, APointSymmetricMapGivesTheOtherSideTheSamePlacesTurnedRound) {
    // Point symmetry turns a place half round the centre: x and z change sign and the yaw gains
    // 180. The spawn [-15, 4, 90] is x, z and yaw, so its counterpart stands at x = 15, z = -4 and
    // faces 270.
    const auto map = buildMap(core::Data::parse(
        R"({"name": "Turned", "size": [40, 30], "symmetry": "point", "lightmap": 256,
            "colors": {"team1": "#0000FF", "team2": "#FF8000"},
            "spawns": {"Team1": [[-15, 4, 90], [-15, -4, 90]]},
            "pieces": [{"piece": "block", "at": [-10, 5], "size": [1, 1, 1], "tint": "team"},
                       {"piece": "tower", "at": [0, 0], "size": [2, 2], "single": true}]})",
        "maps/Turned.json"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->spawns[1].size(), 2u);
    EXPECT_EQ(map->spawns[1][0].position, (core::Vec3{15, 0, -4}));
    EXPECT_FLOAT_EQ(map->spawns[1][0].yaw, 270);
    const auto named = [&](std::string_view name) {
        return std::ranges::count_if(map->pieces, [&](const Piece& piece) { return piece.name == name; });
    };
    // A piece is named by its kind and its index in the list, and its turned copy adds an
    // apostrophe. The tower is marked single, so it must have no copy, which would otherwise stand
    // in the same place at the centre.
    EXPECT_EQ(named("block 0"), 1);
    EXPECT_EQ(named("block 0'"), 1);
    EXPECT_EQ(named("tower 1"), 1);
    EXPECT_EQ(named("tower 1'"), 0);
    // Reads the colour of the first vertex as that of the whole piece; the name must belong to a
    // piece of the map. The tint "team" resolves to team1's colour on the original and team2's on
    // the copy.
    const auto tintOf = [&](std::string_view name) {
        return std::ranges::find(map->pieces, name, &Piece::name)->meshes.front().mesh.vertices.front().color;
    };
    EXPECT_EQ(tintOf("block 0"), (render::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(tintOf("block 0'"), (render::Pixel{255, 128, 0, 255}));
}

// A banner on a wall is seen from the front, a banner on a line from both sides: each face carries the cloth's trim,
// so neither reads as a plain hole of the team's colour.
TEST(MapFile, ABannerShowsItsTrimOnBothFaces) {
    const auto map = buildMap(core::Data::parse(
        R"({"name": "Flags", "size": [20, 20], "lightmap": 256, "spawns": {"Team1": [[0, 0, 0]]},
            "pieces": [{"piece": "banner", "at": [0, 0], "tint": "#2040A0"}]})",
        "maps/Flags.json"));
    ASSERT_TRUE(map);
    const render::Pixel cloth{0x20, 0x40, 0xA0, 255};
    std::map<int, int> trimFacing;
    const auto banner = std::ranges::find(map->pieces, "banner 0", &Piece::name);
    ASSERT_NE(banner, map->pieces.end());
    for (const PieceMesh& mesh : banner->meshes) {
        for (const render::Vertex& vertex : mesh.mesh.vertices) {
            // Trim is told from cloth by being brighter in both red and blue: here red above 32
            // and blue above 160. Cloth that is merely darkened fails both.
            const bool trim = vertex.color.b > cloth.b && vertex.color.r > cloth.r;
            // The limit of 0.9 keeps normals within about 26 degrees of the z axis, so vertices on
            // the edges, top and bottom are not counted for either face.
            if (trim && std::abs(vertex.normal.z) > 0.9f) ++trimFacing[vertex.normal.z > 0 ? 1 : -1];
        }
    }
    EXPECT_GT(trimFacing[1], 0);
    // A face without trim reads as 0 from the map, so this fails if only the front has any.
    EXPECT_EQ(trimFacing[1], trimFacing[-1]);
}

// A participant comes into the match looking out over their base, not with their nose against a wall or a container:
// from each spawn, at eye height along its facing, the view runs clear for some metres.
TEST(MapFile, EverySpawnLooksOutOverItsBase) {
    constexpr float kEyeHeight = 1.6f;
    constexpr float kClearView = 6;
    // Distance along a ray to a box that may be rotated, found by cutting the ray with the box's
    // three pairs of faces. The ray is first brought into the box's own axes; rotation keeps
    // lengths, so with a unit direction the result is in world units. A start inside the box gives
    // 0, a miss the largest float.
    const auto distanceTo = [](const Solid& solid, core::Vec3 from, core::Vec3 along) {
        const core::Quat inverse = glm::inverse(solid.rotation);
        const core::Vec3 start = inverse * (from - solid.centre);
        const core::Vec3 step = inverse * along;
        float nearest = 0;
        float farthest = std::numeric_limits<float>::max();
        for (int axis = 0; axis < 3; ++axis) {
            const float half = solid.size[axis] * 0.5f;
            // A ray parallel to this pair of faces would divide by almost zero. Outside them it
            // can never hit; between them this axis sets no limit.
            if (std::abs(step[axis]) < 1e-6f) {
                if (std::abs(start[axis]) > half) return std::numeric_limits<float>::max();
                continue;
            }
            // With the start at -10, a step of 1 and a half size of 1, the ray enters at 9 and
            // leaves at 11. A negative step yields the two in reverse, hence the swap.
            float enter = (-half - start[axis]) / step[axis];
            float leave = (half - start[axis]) / step[axis];
            if (enter > leave) std::swap(enter, leave);
            nearest = std::max(nearest, enter);
            farthest = std::min(farthest, leave);
        }
        // The ray hits only if it is inside all three pairs at once. A box wholly behind has a
        // negative leave, which is below the nearest's starting value of 0, and so counts as a
        // miss.
        return nearest <= farthest ? nearest : std::numeric_limits<float>::max();
    };
    for (const std::string& name : mapNames()) {
        const std::optional<MapGeometry> map = loadMap(name);
        ASSERT_TRUE(map.has_value());
        for (std::size_t side = 0; side < 2; ++side) {
            for (const SpawnPlace& spawn : map->spawns[side]) {
                const float yaw = glm::radians(spawn.yaw);
                const core::Vec3 eye = spawn.position + core::Vec3{0, kEyeHeight, 0};
                // Yaw 0 looks along +z and yaw 90 along +x. The vector has length 1, as distanceTo
                // needs for its result to be a distance.
                const core::Vec3 along{std::sin(yaw), 0, std::cos(yaw)};
                float clear = std::numeric_limits<float>::max();
                for (const Solid& solid : map->solids) {
                    // See-through solids do not block the view. If nothing lies ahead, clear keeps
                    // the largest float and the check passes.
                    if (!solid.seeThrough) clear = std::min(clear, distanceTo(solid, eye, along));
                }
                EXPECT_GE(clear, kClearView) << name << " side " << side + 1 << " at " << spawn.position.x << ", "
                                             << spawn.position.z << " facing " << spawn.yaw;
            }
        }
    }
}

} // namespace
} // namespace level
