/*
 * Reads a map's JSON and builds the triangles, solids, spawn places and features that the game and
 * the light baker use. Loading by name finds the asset and passes its data to a maker that is used
 * once and fills a single MapGeometry. The palette is read first because the later steps look
 * colours up in it; then come the ground, the edge walls, the spawns and the pieces, the latter a
 * second time, turned half round, on symmetric maps. Rejected fields do not stop the work, so one
 * run can report several faults, and the result is dropped at the end if there were any. The light
 * map is packed last, when every face exists.
 */
#include "platform/level/MapFile.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/level/LightmapAtlas.h"
#include "platform/level/Pieces.h"

#include <map>

namespace level {
namespace {

using core::Color;
using core::Data;

enum class Weather { Clear, Snow };
// A map that is the same for both sides: each piece stands once as written and once turned half round the centre.
enum class Symmetry { None, Point };
constexpr auto enumNames(Symmetry) { return std::to_array<std::string_view>({"none", "point"}); }
constexpr auto enumNames(Weather) { return std::to_array<std::string_view>({"clear", "snow"}); }

constexpr float kGroundTile = 10; // Metres: the ground is cut in tiles so that the ones out of view are not drawn.
constexpr float kEdgeHeight = 30; // The invisible walls at the edge reach higher than anyone can jump.
constexpr float kFarGround = 140; // Metres beyond the edge that the unlit far ground reaches, under the skyline.
constexpr int kDefaultLightmapSide = 2048;

// What is left of a rectangle once the others are cut out of it, as rectangles.
std::vector<core::Rect> uncovered(const core::Rect& whole, const std::vector<core::Rect>& holes) {
    // Starts with the whole and cuts one hole after another out of all the parts left so far, so
    // holes may overlap each other or reach beyond the whole.
    std::vector<core::Rect> parts{whole};
    for (const core::Rect& hole : holes) {
        std::vector<core::Rect> next;
        for (const core::Rect& part : parts) {
            const core::Rect cut = part.intersection(hole);
            if (cut.isEmpty()) {
                next.push_back(part);
                continue;
            }
            // The first two strips take the part's full width, the last two only the height of the
            // cut, so they never overlap. A hole from (4, 4) to (6, 6) in a 10 by 10 part leaves
            // (0, 0)-(10, 4), (0, 6)-(10, 10), (0, 4)-(4, 6) and (6, 4)-(10, 6).
            if (cut.min.y > part.min.y) next.push_back({part.min, {part.max.x, cut.min.y}});
            if (cut.max.y < part.max.y) next.push_back({{part.min.x, cut.max.y}, part.max});
            if (cut.min.x > part.min.x) next.push_back({{part.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
            if (cut.max.x < part.max.x) next.push_back({{cut.max.x, cut.min.y}, {part.max.x, cut.max.y}});
        }
        parts = std::move(next);
    }
    std::erase_if(parts, [](const core::Rect& part) { return part.isEmpty(); });
    return parts;
}

// Depends on nothing but the piece's place in the file, so each build of a file gives the same
// shapes and a piece and its turned twin share a seed. Inserting a piece earlier in the list
// changes the seeds of all that follow.
std::uint32_t pieceSeed(std::size_t index) {
    std::uint32_t hash = 2166136261u ^ static_cast<std::uint32_t>(index * 2654435761u);
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6Du;
    return hash ^ (hash >> 12);
}

MapLight readLight(const Data& data) {
    MapLight light;
    // With no "light" in the file the defaults of MapLight stand, and with one, each field left
    // out keeps its own default.
    if (!data.exists()) return light;
    if (data.has("sun")) light.towardsSun = glm::normalize(data["sun"].as<Vec3>());
    light.sunStrength = data["sunStrength"].valueOr(light.sunStrength);
    light.skyStrength = data["skyStrength"].valueOr(light.skyStrength);
    light.sun = data["sunColor"].valueOr(light.sun);
    light.zenith = data["zenith"].valueOr(light.zenith);
    light.horizon = data["horizon"].valueOr(light.horizon);
    light.ground = data["ground"].valueOr(light.ground);
    light.haze = data["haze"].valueOr(light.haze);
    light.hazeDistance = data["hazeDistance"].valueOr(light.hazeDistance);
    light.cloudCover = data["cloudCover"].valueOr(light.cloudCover);
    return light;
}

// Good for one map: it keeps only a reference to the file's data, which must outlive it, and
// make() moves the result out.
class MapMaker {
public:
    explicit MapMaker(const Data& file) : file_(file) {}

    std::optional<MapGeometry> make() {
        map_.name = file_["name"].as<std::string>();
        map_.size = file_["size"].as<Vec2>();
        // Rejecting marks the file as faulty but does not leave the function; the check before
        // packing does that.
        if (map_.size.x < 10 || map_.size.y < 10) file_["size"].reject("a map is at least 10 by 10 metres");
        map_.light = readLight(file_["light"]);
        for (const auto& [name, value] :
             file_["colors"].exists() ? file_["colors"].members() : std::vector<std::pair<std::string, Data>>{})
            palette_[name] = value.as<Color>();
        ground();
        edges();
        spawns();
        const std::vector<Data> pieces = file_["pieces"].items();
        const bool symmetric = file_["symmetry"].valueOr(Symmetry::None) == Symmetry::Point;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            piece(pieces[index], index, false);
            // A piece marked "single" is placed once even on a symmetric map, as suits one in the
            // middle that would otherwise land on itself.
            if (symmetric && !pieces[index]["single"].valueOr(false)) piece(pieces[index], index, true);
        }
        if (file_["weather"].valueOr(Weather::Clear) == Weather::Snow)
            map_.features.push_back({.kind = Feature::Kind::Snowfall, .size = std::max(map_.size.x, map_.size.y)});
        if (file_.has("ambient"))
            map_.features.push_back({.kind = Feature::Kind::AmbientSound, .sound = file_["ambient"].as<std::string>()});
        // Checked after everything has read its fields, and before the packing, which would be
        // wasted on a map that is thrown away.
        if (!file_.isSound()) return std::nullopt;
        packLightmap(map_, file_["lightmap"].valueOr(kDefaultLightmapSide));
        return std::move(map_);
    }

private:
    // "team" is the colour of the side whose half the piece stands in.
    Color color(const Data& field, Color fallback, bool mirrored) const {
        // A missing field gives the fallback, "team" becomes a palette name, text starting with #
        // is read as a colour, and anything else must be in the palette.
        if (!field.exists()) return fallback;
        std::string text = field.as<std::string>();
        // These are ordinary palette names, so a file that uses "team" has to define "team1" in
        // "colors", and "team2" as well if such a piece is turned.
        if (text == "team") text = mirrored ? "team2" : "team1";
        if (text.starts_with('#')) return field.as<Color>();
        const auto found = palette_.find(text);
        if (found == palette_.end()) {
            field.reject(fmt::format("there is no colour named \"{}\" in \"colors\"", text));
            // The fallback only lets the build go on to find further faults; the map is already
            // refused.
            return fallback;
        }
        return found->second;
    }

    // The reference holds only until the next call, since adding a piece may move all the others.
    // Finish one piece before asking for the next.
    Piece& newPiece(std::string name, Layer layer) {
        Piece& piece = map_.pieces.emplace_back();
        piece.name = std::move(name);
        piece.layer = layer;
        return piece;
    }

    // Tiles of the ground, lit, over the playable area and a margin; beyond that, unlit ground to the skyline.
    void ground() {
        const Data& ground = file_["ground"];
        const Surface surface = ground["surface"].valueOr(Surface::Paving);
        const Color tint = color(ground["tint"], core::kWhite, false);
        const Vec2 half = map_.size * 0.5f + Vec2{kGroundMargin, kGroundMargin};
        // The margin counts too: a map 60 m wide gives half = 30 + 24 = 54, so 108 m need 11
        // tiles.
        const int across = core::truncateToInt(std::ceil(half.x * 2 / kGroundTile));
        const int along = core::truncateToInt(std::ceil(half.y * 2 / kGroundTile));
        // The ground is left out under the areas laid on it, so that no pixel of it is drawn twice.
        std::vector<core::Rect> covered;
        for (const Data& area : file_["areas"].optionalItems()) {
            // A turned area does not fit an upright rectangle, so the ground stays whole beneath
            // it and the area's lift keeps the two apart.
            if (area["turn"].valueOr(0.0f) != 0) continue;
            const Vec2 at = area["at"].as<Vec2>();
            const Vec2 extent = area["size"].as<Vec2>() * 0.5f;
            covered.push_back({at - extent, at + extent});
        }
        for (int row = 0; row < along; ++row) {
            for (int column = 0; column < across; ++column) {
                const Vec2 low{-half.x + kGroundTile * static_cast<float>(column),
                               -half.y + kGroundTile * static_cast<float>(row)};
                // The last row and column are cut off at the margin's end: with half = 54 the
                // eleventh tile runs from 46 to 54.
                const core::Rect tile{low, glm::min(low + Vec2{kGroundTile}, half)};
                const std::vector<core::Rect> parts = uncovered(tile, covered);
                // A tile wholly under areas makes no piece at all.
                if (parts.empty()) continue;
                Piece& piece = newPiece(fmt::format("ground {} {}", column, row), Layer::World);
                ShapeWriter shapes{piece, map_.solids};
                shapes.setTint(tint);
                for (const core::Rect& part : parts) {
                    shapes.face(std::array{Vec3{part.min.x, 0, part.min.y}, Vec3{part.max.x, 0, part.min.y},
                                           Vec3{part.max.x, 0, part.max.y}, Vec3{part.min.x, 0, part.max.y}},
                                core::kUp, surface);
                }
            }
        }
        Piece& far = newPiece("far ground", Layer::World);
        ShapeWriter farShapes{far, map_.solids};
        farShapes.setTint(Color{tint.r * 0.75f, tint.g * 0.75f, tint.b * 0.72f, 1});
        const Vec2 outer = half + Vec2{kFarGround, kFarGround};
        // The first two bands run the full width and take the corners; the other two fill only the
        // sides between them, so nothing is drawn twice.
        const std::array<std::array<Vec2, 2>, 4> bands{{{Vec2{-outer.x, -outer.y}, Vec2{outer.x, -half.y}},
                                                        {Vec2{-outer.x, half.y}, Vec2{outer.x, outer.y}},
                                                        {Vec2{-outer.x, -half.y}, Vec2{-half.x, half.y}},
                                                        {Vec2{half.x, -half.y}, Vec2{outer.x, half.y}}}};
        for (const auto& [low, high] : bands) {
            // Two centimetres lower than the lit ground. Its surface, Skyline, also keeps it out
            // of the footstep lookup.
            farShapes.face(std::array{Vec3{low.x, -0.02f, low.y}, Vec3{high.x, -0.02f, low.y},
                                      Vec3{high.x, -0.02f, high.y}, Vec3{low.x, -0.02f, high.y}},
                           core::kUp, Surface::Skyline);
        }
        // One slab under everything for the physics world.
        farShapes.solid({0, -0.5f, 0}, {half.x * 2, 1, half.y * 2});

        const std::vector<Data> areas = file_["areas"].optionalItems();
        for (std::size_t index = 0; index < areas.size(); ++index) {
            const Data& area = areas[index];
            Piece& piece = newPiece(fmt::format("area {}", index), Layer::World);
            ShapeWriter shapes{piece, map_.solids};
            const Vec2 at = area["at"].as<Vec2>();
            // Half the area's size from here on, as the shape is built around its own middle.
            const Vec2 size = area["size"].as<Vec2>() * 0.5f;
            shapes.place({at.x, 0, at.y}, area["turn"].valueOr(0.0f));
            shapes.setTint(color(area["tint"], core::kWhite, false));
            // Cut into tiles too, so that a long street is not one huge face in the light map.
            const int across = std::max(1, core::truncateToInt(std::ceil(size.x * 2 / kGroundTile)));
            // At least one tile even for a tiny area. Unlike the ground's tiles these are all
            // equal: 25 m become three of 8.33 m.
            const int along = std::max(1, core::truncateToInt(std::ceil(size.y * 2 / kGroundTile)));
            // Raised so that it does not flicker against the ground or a neighbour it overlaps.
            // Areas 0 to 3 lie at 0.010, 0.012, 0.014 and 0.016, and area 4 is back at 0.010, so
            // overlapping areas should not be four places apart in the list.
            const float lift = 0.01f + 0.002f * static_cast<float>(index % 4);
            for (int row = 0; row < along; ++row) {
                for (int column = 0; column < across; ++column) {
                    // Each edge is worked out from the whole span, not by adding up tile widths,
                    // so one tile's x1 is exactly the next one's x0 and no crack shows.
                    const float x0 = -size.x + size.x * 2 * static_cast<float>(column) / static_cast<float>(across);
                    const float x1 = -size.x + size.x * 2 * static_cast<float>(column + 1) / static_cast<float>(across);
                    const float z0 = -size.y + size.y * 2 * static_cast<float>(row) / static_cast<float>(along);
                    const float z1 = -size.y + size.y * 2 * static_cast<float>(row + 1) / static_cast<float>(along);
                    shapes.face(
                        std::array{Vec3{x0, lift, z0}, Vec3{x1, lift, z0}, Vec3{x1, lift, z1}, Vec3{x0, lift, z1}},
                        core::kUp, area["surface"].valueOr(Surface::Paving));
                }
            }
        }
    }

    // Walls that nobody sees, all round the playable ground.
    void edges() {
        Piece& piece = newPiece("edge", Layer::World);
        ShapeWriter shapes{piece, map_.solids};
        const Vec2 half = map_.size * 0.5f;
        constexpr float kThickness = 2;
        // The inner face lies right on the edge: with half = 30 the wall runs from 30 to 32. These
        // two walls are longer by a thickness at each end, which closes the corners.
        shapes.solid({0, kEdgeHeight * 0.5f, half.y + kThickness * 0.5f},
                     {half.x * 2 + 2 * kThickness, kEdgeHeight, kThickness});
        shapes.solid({0, kEdgeHeight * 0.5f, -half.y - kThickness * 0.5f},
                     {half.x * 2 + 2 * kThickness, kEdgeHeight, kThickness});
        shapes.solid({half.x + kThickness * 0.5f, kEdgeHeight * 0.5f, 0}, {kThickness, kEdgeHeight, half.y * 2});
        shapes.solid({-half.x - kThickness * 0.5f, kEdgeHeight * 0.5f, 0}, {kThickness, kEdgeHeight, half.y * 2});
        // And a lid, so that nobody climbs out over a roof.
        shapes.solid({0, kEdgeHeight + 0.5f, 0}, {half.x * 2, 1, half.y * 2});
    }

    void spawns() {
        const Data& spawns = file_["spawns"];
        for (std::size_t side = 0; side < 2; ++side) {
            // A symmetric map lists one side's places; the other's are the same turned half round.
            const bool turned = side == 1 && !spawns.has("Team2");
            const Data& list = spawns[side == 0 || turned ? "Team1" : "Team2"];
            for (const Data& place : list.items()) {
                // A place is written [x, z, yaw], so the second number is the world's z.
                const Vec3 numbers = place.as<Vec3>();
                // Half a turn round the centre negates x and z and adds 180 degrees: [5, -20, 0]
                // becomes (-5, 0, 20) with yaw 180.
                const float sign = turned ? -1.0f : 1.0f;
                map_.spawns[side].push_back(
                    {.position = {numbers.x * sign, 0, numbers.y * sign}, .yaw = numbers.z + (turned ? 180.0f : 0.0f)});
            }
        }
    }

    void piece(const Data& fields, std::size_t index, bool mirrored) {
        const std::string kindName = fields["piece"].as<std::string>();
        const PieceKind* kind = findPiece(kindName);
        if (!kind) {
            // Leaves before a piece is added, so an unknown kind puts nothing into the map.
            fields["piece"].reject(fmt::format("there is no piece called \"{}\"", kindName));
            return;
        }
        Piece& piece = newPiece(fmt::format("{} {}{}", kindName, index, mirrored ? "'" : ""), kind->layer);
        ShapeWriter shapes{piece, map_.solids};
        shapes.setMirrored(mirrored);
        if (fields.has("at")) {
            // The meaning of the second number depends on the count: in [4, 7] it is z, on the
            // ground, while in [4, 2, 7] it is the height.
            const std::vector<float> at = fields["at"].as<std::vector<float>>();
            if (at.size() == 2) {
                shapes.place({at[0], 0, at[1]}, fields["turn"].valueOr(0.0f));
            } else if (at.size() == 3) {
                shapes.place({at[0], at[1], at[2]}, fields["turn"].valueOr(0.0f));
            } else {
                fields["at"].reject("a place is [x, z] or [x, y, z]");
            }
        }
        // The kind's builder writes its meshes and solids through the shapes and adds features
        // straight to the map. The colour function carries the mirrored flag, so a builder need
        // not know which twin it makes.
        PieceContext context{
            .fields = fields,
            .shapes = shapes,
            .features = map_.features,
            .color = [this, mirrored](const Data& field, Color fallback) { return color(field, fallback, mirrored); },
            .seed = pieceSeed(index),
            .mapSize = map_.size};
        kind->build(context);
        // A piece may consist of solids or features alone; those stay in the map and only the
        // empty entry goes. Removing the last entry is right because nothing in the context lets a
        // builder add pieces.
        if (piece.meshes.empty()) map_.pieces.pop_back();
    }

    const Data& file_;
    MapGeometry map_;
    std::map<std::string, Color, std::less<>> palette_;
};

} // namespace

// Gives nothing if any field was rejected, never a half-made map.
std::optional<MapGeometry> buildMap(const core::Data& file) { return MapMaker{file}.make(); }

std::optional<MapGeometry> loadMap(std::string_view name) {
    const std::string path = fmt::format("{}/{}.json", kMapFolder, name);
    if (!core::assetExists(path)) {
        core::logError("there is no map called \"{}\"", name);
        return std::nullopt;
    }
    // The loaded data is a temporary, which lives until buildMap returns, as long as the maker
    // needs its reference.
    return buildMap(core::Data::loadAsset(path));
}

std::vector<std::string> mapNames() {
    std::vector<std::string> names;
    for (const std::string& path : core::listAssets(kMapFolder)) {
        if (!path.ends_with(".json")) continue;
        const std::size_t slash = path.rfind('/');
        // Takes off the folder and the five letters of ".json": "maps/harbour.json" has 17 letters
        // and its slash at 4, which leaves 7 from position 5, "harbour". Without a slash, npos + 1
        // wraps to 0 and the sum still works.
        names.push_back(path.substr(slash + 1, path.size() - slash - 1 - 5));
    }
    return names;
}

} // namespace level
