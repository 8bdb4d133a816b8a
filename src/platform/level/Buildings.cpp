// The pieces that make streets: houses, walls, towers, arches, stairs, ramps, sheds and plain blocks.
#include "platform/level/Buildings.h"

#include "platform/level/PieceParts.h"

namespace level {
namespace {

using core::Color;
using core::Data;
using namespace parts;

// The numeric values index the `doors` and `gaps` arrays in `house`, so they must stay 0 to 3. The
// strings below stand in the same order as the enumerators, and a new or moved side needs both
// changed.
enum class Side { Front, Back, Left, Right };
constexpr auto enumNames(Side) { return std::to_array<std::string_view>({"front", "back", "left", "right"}); }

enum class Roof { Flat, Terrace, Gable };
constexpr auto enumNames(Roof) { return std::to_array<std::string_view>({"flat", "terrace", "gable"}); }

enum class Top { None, Clock, Dome, Spire, Tank };
constexpr auto enumNames(Top) { return std::to_array<std::string_view>({"none", "clock", "dome", "spire", "tank"}); }

// Shared by the frames, the side lengths and the walls of houses and sheds, which fit together at
// the corners only while they use one value. The tower borrows it to cancel the inset of
// `sideFrame`.
constexpr float kWallThickness = 0.3f;
constexpr float kDoorWidth = 1.6f;
constexpr float kDoorTop = 2.5f;
constexpr float kWindowWidth = 1.1f;
constexpr float kWindowSpacing = 3.0f;
constexpr Color kTrim = Color::fromHex(0xF2EEE6);

// The frame of one side of a footprint centred on the origin: x runs along the side, z points out.
Frame sideFrame(Vec2 size, Side side) {
    const float t = kWallThickness * 0.5f;
    switch (side) {
    case Side::Front: return {{-size.x * 0.5f, 0, size.y * 0.5f - t}, {}};
    case Side::Back: return {{size.x * 0.5f, 0, -size.y * 0.5f + t}, core::fromEuler({0, 180, 0})};
    case Side::Right: return {{size.x * 0.5f - t, 0, size.y * 0.5f - kWallThickness}, core::fromEuler({0, 90, 0})};
    case Side::Left: return {{-size.x * 0.5f + t, 0, -size.y * 0.5f + kWallThickness}, core::fromEuler({0, -90, 0})};
    }
    return {};
}

// Matches the starting points in `sideFrame`: front and back run the full width, the other two
// stop short of them at both ends. A footprint of 10 x 8 gives 10 for the front and 7.4 for the
// left.
float sideLength(Vec2 size, Side side) {
    return side == Side::Front || side == Side::Back ? size.x : size.y - 2 * kWallThickness;
}

// house: "size" [width, depth], "floors" (2), "floorHeight" (3.2), "surface" (plaster), "tint", "trim", "accent"
// (doors and shutters), "roof" (flat, terrace or gable), "roofTint", "doors" [{"side", "at" from the side's middle,
// "width"}] (one in the front's middle), "open" (the ground floor can be walked into), "shop" (a wide shop front
// with an awning), "awning" (a colour: an awning over each door), "sign" (a colour: a lit sign over the shop),
// "roofOpenings" [{"side", "at", "width"}] (gaps in a terrace's parapet, where stairs arrive).
// Whether every point of the playable ground lies behind the face of a side, so that nobody sees its front: the
// outer walls of the houses that close a map in. Their windows and doors are left out; the wall itself stays.
bool facesOutOfTheMap(const ShapeWriter& shapes, const Frame& frame, float length, float face, Vec2 mapSize) {
    const Vec3 point = shapes.toWorld(frame.at({length * 0.5f, 0, face}));
    // The difference of two transformed points leaves a pure direction: the piece's own turn is
    // applied and its position cancels out.
    const Vec3 outwards = shapes.toWorld(frame.at({length * 0.5f, 0, face}) + frame.turn * core::kForward) - point;
    const Vec2 half = mapSize * 0.5f;
    // The four corners are enough, since a rectangle lies behind a plane when its corners do. The
    // map is centred on the world's origin. On a map 100 deep, a face at z = 49 looking towards +z
    // has corners 1 m in front of it and counts as seen; at z = 50 the dot product is 0 and it
    // does not.
    for (const Vec2& corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, half}) {
        if (glm::dot(Vec3{corner.x, point.y, corner.y} - point, outwards) > 0) return false;
    }
    return true;
}

// A doorway that can be walked through, standing on the ground at the middle of the wall, facing out.
void addDoorway(PieceContext& context, const Frame& frame, const Opening& door) {
    const ShapeWriter& shapes = context.shapes;
    const Vec3 at = shapes.toWorld(frame.at({door.at, 0, 0}));
    // Taken in world space, like the position, so the feature holds for a piece that is itself
    // turned. The yaw below is 0 for a door facing +z and 90 for one facing +x.
    const Vec3 outwards = shapes.toWorld(frame.at({door.at, 0, 0}) + frame.turn * core::kForward) - at;
    context.features.push_back({.kind = Feature::Kind::Doorway,
                                .position = at,
                                .yaw = glm::degrees(std::atan2(outwards.x, outwards.z)),
                                .size = door.width});
}

// Builds each side in turn (ground floor, upper floors, awnings, sign), then the inside, the trim
// and the roof. The tint is state of the shape writer: a shape takes the one set last, so moving a
// shape also means moving its `setTint`. The last argument of a box names the faces to leave out,
// used where another shape or the ground hides them.
void house(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Vec2 size = fields["size"].as<Vec2>();
    // Out of range counts are pulled in rather than refused: 0 becomes 1 and 12 becomes 8.
    const int floors = std::clamp(fields["floors"].valueOr(2), 1, 8);
    const float floorHeight = fields["floorHeight"].valueOr(3.2f);
    const float height = floorHeight * static_cast<float>(floors);
    const Surface surface = fields["surface"].valueOr(Surface::Plaster);
    const Color wall = context.color(fields["tint"], Color::fromHex(0xE6D5BC));
    const Color trim = context.color(fields["trim"], kTrim);
    const Color accent = context.color(fields["accent"], Color::fromHex(0x4A6B8A));
    const Roof roof = fields["roof"].valueOr(Roof::Flat);
    const Color roofTint = context.color(fields["roofTint"], Color::fromHex(0xB5573B));
    const bool open = fields["open"].valueOr(false);
    const bool shop = fields["shop"].valueOr(false);
    const bool hasAwning = fields.has("awning");
    const Color awningTint = context.color(fields["awning"], Color::fromHex(0xC8453A));
    const bool hasSign = fields.has("sign");
    const Color sign = context.color(fields["sign"], Color::fromHex(0xFFB020));

    // One list for each side, indexed by `Side`. The positions held here are metres from the start
    // of the side, as the wall functions want them, while the map gives them from its middle.
    std::array<std::vector<Opening>, 4> doors;
    const std::vector<Data> doorList = fields["doors"].optionalItems();
    // The default door depends on the key being absent, not on the list being empty, so a map can
    // ask for a house without doors by giving an empty list.
    if (!fields.has("doors")) doors[0].push_back({.at = size.x * 0.5f, .width = kDoorWidth, .top = kDoorTop});
    for (const Data& door : doorList) {
        const auto side = door["side"].valueOr(Side::Front);
        const float length = sideLength(size, side);
        // On a front 10 m long, an "at" of -2 becomes 5 - 2 = 3 m from the start. The left and
        // right sides are shorter than the footprint by two walls, so their middle comes from
        // `sideLength`.
        doors[static_cast<std::size_t>(side)].push_back({.at = length * 0.5f + door["at"].valueOr(0.0f),
                                                         .width = door["width"].valueOr(kDoorWidth),
                                                         .top = kDoorTop});
    }
    // The shop front takes the place of the front's doors, even those the map lists; doors on
    // other sides stay. Its width is 60% of the front up to 6 m: 4.8 on a front of 8 m, 6 on one
    // of 12 m.
    if (shop) {
        doors[0].clear();
        doors[0].push_back({.at = size.x * 0.5f, .width = std::min(size.x * 0.6f, 6.0f), .top = 2.8f});
    }

    const WallLook look{.surface = surface, .wall = wall, .trim = trim};
    for (const Side side : {Side::Front, Side::Back, Side::Right, Side::Left}) {
        const auto index = static_cast<std::size_t>(side);
        const Frame frame = sideFrame(size, side);
        const float length = sideLength(size, side);
        const float face = kWallThickness * 0.5f;
        // An enterable house keeps its openings on all sides, since they are real holes that can
        // be seen and used from within. Without a map size the test is skipped and nothing is left
        // out.
        const bool unseen =
            !open && context.mapSize.x > 0 && facesOutOfTheMap(shapes, frame, length, face, context.mapSize);
        // The ground floor: real openings if it can be entered, painted ones if not.
        std::vector<Opening> ground = doors[index];
        // The windows join the doors in one list. Their sill of 1 m is what tells them from doors
        // when the openings are painted below, as the doors set no sill.
        const std::vector<float> places = windowPlaces(length, kWindowSpacing, doors[index]);
        for (const float at : places)
            ground.push_back({.at = at, .width = kWindowWidth, .sill = 1.0f, .top = 2.3f});
        if (open) {
            // The openings go into the wall itself here, and each door is also recorded as a
            // doorway. The closed branch passes no openings, so the wall stays whole, and its
            // doors are painted on and not recorded.
            wallRun(shapes, frame, length, 0, floorHeight, kWallThickness, ground, look);
            for (const Opening& door : doors[index])
                addDoorway(context, frame, door);
        } else {
            wallRun(shapes, frame, length, 0, floorHeight, kWallThickness, {}, look);
            // An unseen side loops over an empty list: the wall above is still built, only its
            // decoration is dropped.
            for (const Opening& opening : unseen ? std::vector<Opening>{} : ground) {
                if (opening.sill > 0) {
                    paintedWindow(shapes, frame, opening, face, trim, shop ? core::kClear : accent);
                } else if (opening.width > 3) {
                    // An opening without a sill that is wider than 3 m is shown as a window
                    // starting 0.5 m up, not as a very wide door. A shop front on a house 10 m
                    // wide is one (6 m); on a house 4 m wide it is 2.4 m and is painted as a door.
                    paintedWindow(shapes, frame, {opening.at, opening.width, 0.5f, opening.top}, face, trim,
                                  core::kClear);
                } else {
                    paintedDoor(shapes, frame, opening, face, trim, accent);
                }
            }
        }
        // Upper floors are closed, with shuttered windows.
        if (floors > 1) {
            // One wall covers all the upper floors: with three floors of 3.2 m it starts at 3.2
            // and is 6.4 high. The windows are painted on it storey by storey, those of the first
            // upper floor from 4.1 to 5.5.
            wallRun(shapes, frame, length, floorHeight, height - floorHeight, kWallThickness, {}, look);
            for (int storey = 1; storey < floors && !unseen; ++storey) {
                const float base = floorHeight * static_cast<float>(storey);
                for (const float at : windowPlaces(length, kWindowSpacing, {}))
                    paintedWindow(shapes, frame, {at, kWindowWidth, base + 0.9f, base + 2.3f}, face, trim, accent);
            }
        }
        // A shop gets awnings even without an "awning" field, in the default colour. They hang
        // over the doors of every side that is seen, not just over the shop front, and reach 0.4 m
        // past each edge of the door.
        if ((hasAwning || shop) && !unseen) {
            for (const Opening& door : doors[index])
                awning(shapes, frame, door.at, door.width + 0.8f, door.top + 0.55f, face, awningTint);
        }
        // The sign depends on its own field alone, so a house that is not a shop can carry one. It
        // is at most 5 m wide and is centred 0.2 m below the top of the ground floor.
        if (hasSign && side == Side::Front) {
            shapes.setTint(sign);
            const float width = std::min(size.x * 0.5f, 5.0f);
            shapes.box(frame.at({length * 0.5f, floorHeight - 0.2f, face + 0.1f}), {width, 0.5f, 0.12f}, Surface::Glow,
                       Solidity::Hollow, kBack, frame.turn);
        }
    }
    // The inside: a ceiling for the ground floor, and the upper floors as one closed body above it.
    shapes.setTint(wall);
    // The footprint within the walls: 9.4 x 7.4 for a house of 10 x 8.
    const Vec2 inner = size - Vec2{2 * kWallThickness, 2 * kWallThickness};
    if (open) {
        shapes.setTint(shade(wall, 0.92f));
        // The slab hangs below the floor line, from `floorHeight` - 0.3 up to `floorHeight`, so
        // the room is 0.3 m lower than the storey. Its top is left out when a closed upper floor
        // rests on it.
        shapes.box({0, floorHeight - 0.15f, 0}, {inner.x, 0.3f, inner.y}, Surface::Plaster, Solidity::Solid,
                   floors > 1 ? kTop : kNoFaces);
        shapes.setTint(Color::fromHex(0xB89A74));
        shapes.box({0, 0.02f, 0}, {inner.x, 0.04f, inner.y}, Surface::Planks, Solidity::Hollow, kBottom);
    } else {
        // A closed house is filled within its walls, so there is no hollow space behind the
        // painted doors.
        shapes.enclosedSolid({0, floorHeight * 0.5f, 0}, {inner.x, floorHeight, inner.y});
    }
    if (floors > 1) {
        shapes.enclosedSolid({0, floorHeight + (height - floorHeight) * 0.5f, 0},
                             {inner.x, height - floorHeight, inner.y});
    }

    // Trim: a band at every floor and a cornice at the top.
    shapes.setTint(trim);
    // Starts at 1, so a house of one floor has no band and only the cornice below. Each band
    // stands out 0.06 m from the walls, the cornice 0.15 m.
    for (int storey = 1; storey < floors; ++storey) {
        shapes.box({0, floorHeight * static_cast<float>(storey), 0}, {size.x + 0.12f, 0.18f, size.y + 0.12f},
                   Surface::Plain, Solidity::Hollow);
    }
    shapes.box({0, height - 0.12f, 0}, {size.x + 0.3f, 0.24f, size.y + 0.3f}, Surface::Plain, Solidity::Hollow,
               roof == Roof::Gable ? kNoFaces : kTop);
    shapes.setTint(shade(wall, 0.75f));
    // This foot strip is a single box across the whole footprint. In an open house it would stand
    // 0.6 m high across the doorways and the room, so it is left out there.
    if (!open)
        shapes.box({0, 0.3f, 0}, {size.x + 0.08f, 0.6f, size.y + 0.08f}, Surface::Plain, Solidity::Hollow,
                   kBottom | kTop);

    // The roof.
    if (roof == Roof::Gable) {
        const float rise = std::min(size.x, size.y) * 0.32f;
        shapes.setTint(roofTint);
        // The ridge follows the longer side, which leaves the slopes to span the shorter one.
        const bool alongX = size.x >= size.y;
        const Vec2 bottom = size + Vec2{0.7f, 0.7f};
        // A top with no depth in one direction turns the frustum into a ridge. For a house of 10 x
        // 8 the base is 10.7 x 8.7, which gives eaves of 0.35 m all round, the ridge is 10.7 long
        // and the rise is 8 * 0.32 = 2.56.
        const Vec2 top = alongX ? Vec2{bottom.x, 0} : Vec2{0, bottom.y};
        shapes.frustum({0, height, 0}, bottom, top, rise, Surface::SheetMetal);
        shapes.setTint(wall);
        shapes.box({0, height + 0.02f, 0}, {size.x, 0.04f, size.y}, surface, Solidity::Solid, kBottom);
        // The body under the roof is a plain box over the lowest 70% of the rise, 1.79 m of 2.56,
        // so it only roughly follows the slopes.
        shapes.solid({0, height + rise * 0.35f, 0}, {size.x, rise * 0.7f, size.y});
    } else {
        // The terrace's parapet is 1.1 m high, the flat roof's a low edge of 0.45 m. Both go
        // through the same code below, so "roofOpenings" works for either; a gable roof does not
        // read it.
        const float parapet = roof == Roof::Terrace ? 1.1f : 0.45f;
        shapes.setTint(shade(wall, 0.9f));
        shapes.box({0, height + 0.01f, 0}, {inner.x + 0.3f, 0.02f, inner.y + 0.3f}, Surface::Paving, Solidity::Hollow,
                   kBottom);
        shapes.setTint(wall);
        std::array<std::vector<Opening>, 4> gaps;
        for (const Data& gap : fields["roofOpenings"].optionalItems()) {
            const auto side = gap["side"].valueOr(Side::Front);
            // The top is set 1 m above the parapet's own height, so no strip of wall is left over
            // the gap.
            gaps[static_cast<std::size_t>(side)].push_back(
                {.at = sideLength(size, side) * 0.5f + gap["at"].valueOr(0.0f),
                 .width = gap["width"].valueOr(1.6f),
                 .top = parapet + 1});
        }
        for (const Side side : {Side::Front, Side::Back, Side::Right, Side::Left}) {
            const Frame frame = sideFrame(size, side);
            wallRun(shapes, frame, sideLength(size, side), height, parapet, kWallThickness,
                    gaps[static_cast<std::size_t>(side)], {.surface = surface, .wall = wall, .frames = false});
        }
        shapes.setTint(trim);
        for (const Side side : {Side::Front, Side::Back, Side::Right, Side::Left}) {
            const Frame frame = sideFrame(size, side);
            const float length = sideLength(size, side);
            // The coping is laid in pieces between the gaps. `cursor` is the end of the last gap
            // and moves forward from gap to gap. With a length of 10 and a gap of 1.6 at 4, the
            // pieces run from 0 to 3.2 and from 4.8 to the end.
            float cursor = 0;
            std::vector<Opening> sideGaps = gaps[static_cast<std::size_t>(side)];
            // The map may list gaps in any order, but the cursor needs them from start to end. The
            // copy is sorted because `gaps` itself is kept as read.
            std::ranges::sort(sideGaps, {}, &Opening::at);
            // A gap of no width past the end closes the last piece, so the loop needs no extra
            // step after it. A side without gaps gets one piece along its whole length.
            sideGaps.push_back({.at = length + 0.05f, .width = 0});
            for (const Opening& gap : sideGaps) {
                const float end = gap.at - gap.width * 0.5f;
                // Stretches of 5 cm or less, such as those beside a gap at the very corner, get no
                // coping.
                if (end - cursor > 0.05f)
                    shapes.box(frame.at({(cursor + end) * 0.5f, height + parapet + 0.05f, 0}),
                               {end - cursor + 0.05f, 0.1f, kWallThickness + 0.12f}, Surface::Plain, Solidity::Hollow,
                               kBottom, frame.turn);
                cursor = gap.at + gap.width * 0.5f;
            }
        }
    }
}

// wall: "from" and "to" [x, z] (in place of "at"), "height" (3), "thickness" (0.35), "surface" (brick), "tint",
// "openings" [{"at" metres from the start, "width", "sill", "top"}], "cap" (a colour for the coping).
void wall(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    // Without a usable run the piece adds nothing: this comes before the first shape is written.
    const std::optional<GroundRun> run = groundRunOf(fields, "wall");
    if (!run) return;
    const float length = run->length;
    // The piece is placed at its start, turned so that x runs along it.
    shapes.place({run->from.x, 0, run->from.y}, run->yaw);
    const float height = fields["height"].valueOr(3.0f);
    const float thickness = fields["thickness"].valueOr(0.35f);
    std::vector<Opening> openings;
    for (const Data& opening : fields["openings"].optionalItems()) {
        // "at" is the one field of an opening without a default. It counts from the "from" end, so
        // swapping "from" and "to" moves the openings.
        openings.push_back({.at = opening["at"].as<float>(),
                            .width = opening["width"].valueOr(1.4f),
                            .sill = opening["sill"].valueOr(0.0f),
                            .top = opening["top"].valueOr(2.4f)});
    }
    const Color tint = context.color(fields["tint"], Color::fromHex(0xC9A27E));
    const WallLook look{
        .surface = fields["surface"].valueOr(Surface::Brick), .wall = tint, .trim = kTrim, .frames = false};
    // The empty frame works because the piece has been placed at the start of the run, so x from 0
    // to `length` already follows the wall. The shapes must therefore come after `place`.
    wallRun(shapes, {}, length, 0, height, thickness, openings, look);
    shapes.setTint(context.color(fields["cap"], shade(tint, 1.15f)));
    // The coping sits on top of the wall, adding 0.12 m to its height, and overhangs it by 0.05 m
    // on every side.
    shapes.box({length * 0.5f, height + 0.06f, 0}, {length + 0.1f, 0.12f, thickness + 0.1f}, Surface::Plain,
               Solidity::Hollow, kBottom);
}

// block: "size" [width, height, depth], "surface" (plaster), "tint", "top" (a surface for the top, such as paving),
// "cap" (the tint of a coping slab over it, with a darker plinth at its foot, so that cover reads as built masonry).
// Cover, planters, kerbs, platforms and plinths.
void block(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Vec3 size = fields["size"].as<Vec3>();
    const Surface surface = fields["surface"].valueOr(Surface::Plaster);
    shapes.setTint(context.color(fields["tint"], core::kWhite));
    if (fields.has("top")) {
        // The body leaves out its top because the thin slab below shows the other surface there.
        // The slab ends exactly at size.y, so a "top" does not change the height of the block,
        // only adds a lip of 0.02 m round it.
        shapes.box({0, size.y * 0.5f, 0}, size, surface, Solidity::Solid, kTop | kBottom);
        shapes.box({0, size.y - 0.01f, 0}, {size.x + 0.04f, 0.02f, size.z + 0.04f}, fields["top"].as<Surface>(),
                   Solidity::Hollow, kBottom);
    } else {
        shapes.box({0, size.y * 0.5f, 0}, size, surface, Solidity::Solid, kBottom);
    }
    if (fields.has("cap")) {
        constexpr float kCapHeight = 0.12f;
        constexpr float kCapOverhang = 0.06f;
        constexpr float kPlinthHeight = 0.16f;
        const Color tint = context.color(fields["tint"], core::kWhite);
        shapes.setTint(shade(tint, 0.78f));
        shapes.box({0, kPlinthHeight * 0.5f, 0}, {size.x + 0.04f, kPlinthHeight, size.z + 0.04f}, surface,
                   Solidity::Hollow, kTop | kBottom);
        shapes.setTint(context.color(fields["cap"], core::kWhite));
        // Unlike a "top", the cap is solid and sits above the block, so it raises it: a block 1 m
        // high ends at 1.12. Allow for this where the height matters as cover or as a step.
        shapes.box({0, size.y + kCapHeight * 0.5f, 0},
                   {size.x + 2 * kCapOverhang, kCapHeight, size.z + 2 * kCapOverhang}, Surface::Plaster,
                   Solidity::Solid, kBottom);
    }
}

// stairs: "size" [width, rise, run]; they climb towards +z from "at". "surface" (paving), "tint", "rails" (true).
void stairs(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Vec3 size = fields["size"].as<Vec3>();
    constexpr float kStepRise = 0.2f;
    // Rounding up keeps each step at 0.2 m or less, and dividing the rise again makes all steps
    // equal: a rise of 1.5 gives 8 steps of 0.1875. The lower limit of one step keeps the
    // divisions below from dividing by zero when there is no rise.
    const int steps = std::max(1, core::truncateToInt(std::ceil(size.y / kStepRise)));
    const float rise = size.y / static_cast<float>(steps);
    const float tread = size.z / static_cast<float>(steps);
    shapes.setTint(context.color(fields["tint"], Color::fromHex(0xD8CDBB)));
    const Surface surface = fields["surface"].valueOr(Surface::Paving);
    for (int step = 0; step < steps; ++step) {
        const float top = rise * static_cast<float>(step + 1);
        // Every step is a column from the ground to its own top, not a loose slab, so the sides of
        // the stairs are closed.
        shapes.box({0, top * 0.5f, tread * (static_cast<float>(step) + 0.5f)}, {size.x, top, tread}, surface,
                   Solidity::Hollow, kBottom | (step > 0 ? kBack : kNoFaces));
    }
    // Walkers slide up a slope laid over the steps rather than climbing each one.
    const float slope = std::sqrt(size.y * size.y + size.z * size.z);
    // Negative, since a positive turn about x would lower the +z end. A rise of 3 over a run of 4
    // gives a slope 5 long and a pitch of about -36.9 degrees.
    const float pitch = -glm::degrees(std::atan2(size.y, size.z));
    shapes.solid({0, size.y * 0.5f - 0.1f, size.z * 0.5f}, {size.x, 0.2f, slope}, core::fromEuler({pitch, 0, 0}));
    shapes.solid({0, size.y * 0.25f, size.z * 0.5f + tread * 0.25f}, {size.x, size.y * 0.5f, size.z * 0.5f});
    if (fields["rails"].valueOr(true)) {
        shapes.setTint(kDarkMetal);
        // The handrail has the length and pitch of the slope and runs 0.9 m above its middle line.
        // The posts stand at 10, 50 and 90% of the run, each starting at the height of the slope
        // there, so they meet the rail at any steepness.
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * (size.x * 0.5f - 0.05f);
            shapes.box({x, size.y * 0.5f + 0.9f, size.z * 0.5f}, {0.06f, 0.06f, slope}, Surface::Plain,
                       Solidity::Hollow, kNoFaces, core::fromEuler({pitch, 0, 0}));
            for (const float share : {0.1f, 0.5f, 0.9f})
                shapes.box({x, size.y * share + 0.45f, size.z * share}, {0.05f, 0.9f, 0.05f}, Surface::Plain,
                           Solidity::Hollow, kBottom);
        }
    }
}

// ramp: "size" [width, rise, length]; it climbs towards +z. "surface" (planks), "tint".
void ramp(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Vec3 size = fields["size"].as<Vec3>();
    const float slope = std::sqrt(size.y * size.y + size.z * size.z);
    const float pitch = -glm::degrees(std::atan2(size.y, size.z));
    shapes.setTint(context.color(fields["tint"], Color::fromHex(0xB08A5E)));
    // The slab's centre is lowered by half its thickness, so that its upper side, not its middle,
    // runs close to the line from the foot to the full rise.
    shapes.box({0, size.y * 0.5f - 0.08f, size.z * 0.5f}, {size.x, 0.16f, slope},
               fields["surface"].valueOr(Surface::Planks), Solidity::Solid, kNoFaces, core::fromEuler({pitch, 0, 0}));
    // The sides close the space below, so nobody gets caught under it.
    shapes.setTint(kDarkMetal);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * size.x * 0.5f;
        // A triangle from the foot to the high end. Its upper corner stops 0.16 m, the slab's
        // thickness, below the full rise, so it does not show above the ramp.
        shapes.face(std::array{Vec3{x, 0, 0}, Vec3{x, 0, size.z}, Vec3{x, size.y - 0.16f, size.z}}, {side, 0, 0},
                    Surface::SheetMetal);
    }
    // Closes the upright end under the top of the ramp, between the two side triangles.
    shapes.face(std::array{Vec3{-size.x * 0.5f, 0, size.z}, Vec3{size.x * 0.5f, 0, size.z},
                           Vec3{size.x * 0.5f, size.y - 0.16f, size.z}, Vec3{-size.x * 0.5f, size.y - 0.16f, size.z}},
                {0, 0, 1}, Surface::SheetMetal);
    // The box starts at half the run, where the ramp has reached half its rise, the same height as
    // the box. A box starting nearer the foot would stick out through the slope.
    shapes.solid({0, size.y * 0.25f, size.z * 0.75f}, {size.x, size.y * 0.5f, size.z * 0.5f});
}

// arch: "width" (3) and "height" (3.4) of the way through, "depth" (1), "pier" (0.9) the width of each side,
// "surface" (plaster), "tint".
void arch(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const float width = fields["width"].valueOr(3.0f);
    const float height = fields["height"].valueOr(3.4f);
    const float depth = fields["depth"].valueOr(1.0f);
    const float pier = fields["pier"].valueOr(0.9f);
    const Surface surface = fields["surface"].valueOr(Surface::Plaster);
    const Color tint = context.color(fields["tint"], Color::fromHex(0xE2C9A2));
    shapes.setTint(tint);
    // The curve is a half circle, so the way through fixes the rest. With the defaults the radius
    // is 1.5, the curve springs at 1.9, the outline reaches 2.4 to each side and the crown is at
    // 4.3. The height must be more than half the width, or nothing is left for the piers.
    const float radius = width * 0.5f;
    const float spring = height - radius;
    const float outer = radius + pier;
    const float crown = height + 0.9f;
    for (const float side : {-1.0f, 1.0f}) {
        shapes.box({side * (radius + pier * 0.5f), spring * 0.5f, 0}, {pier, spring, depth}, surface, Solidity::Solid,
                   kBottom);
    }
    // The curve, in segments from the springing to the crown; each reaches out to the arch's square outline.
    constexpr int kSegments = 8;
    // Index 0 is the left springing, 4 the top of the opening and 8 the right springing.
    const auto inner = [&](int index) {
        const float angle = core::kPi * static_cast<float>(index) / kSegments;
        return Vec2{-std::cos(angle) * radius, spring + std::sin(angle) * radius};
    };
    // Follows the ray from the centre of the half circle through the inner point until it meets
    // the side or the top of the square outline, whichever is nearer. The large fallback takes the
    // place of a division by almost zero: straight up, only the top counts, and at the springing
    // only the side.
    const auto outline = [&](int index) {
        const Vec2 point = inner(index);
        const Vec2 direction = glm::normalize(point - Vec2{0, spring});
        const float reach = std::min(std::abs(direction.x) > 1e-4f ? outer / std::abs(direction.x) : 1e9f,
                                     direction.y > 1e-4f ? (crown - spring) / direction.y : 1e9f);
        return Vec2{0, spring} + direction * reach;
    };
    for (int index = 0; index < kSegments; ++index) {
        const Vec2 a = inner(index);
        const Vec2 b = inner(index + 1);
        const Vec2 c = outline(index + 1);
        const Vec2 d = outline(index);
        for (const float z : {-depth * 0.5f, depth * 0.5f}) {
            std::vector<Vec3> quad{{a.x, a.y, z}, {b.x, b.y, z}, {c.x, c.y, z}, {d.x, d.y, z}};
            // The segment nearest a corner of the outline takes the corner too.
            const bool corner =
                (d.x < -outer + 0.01f) != (c.x < -outer + 0.01f) || (d.x > outer - 0.01f) != (c.x > outer - 0.01f);
            // When one outer point lies on the side and the other on the top, a straight edge
            // between them would cut off the corner. The extra point goes between c and d, which
            // keeps the points in order round the outline. With a pier of 0.5 this happens between
            // indices 2 and 3, about 45 and 67.5 degrees up.
            if (corner) quad.insert(quad.begin() + 3, Vec3{d.x < 0 || c.x < 0 ? -outer : outer, crown, z});
            shapes.face(quad, {0, 0, z > 0 ? 1.0f : -1.0f}, surface);
        }
        // The underside of the curve faces the centre of the half circle, towards whoever walks
        // through.
        const Vec2 inward = glm::normalize(Vec2{0, spring} - (a + b) * 0.5f);
        shapes.face(std::array{Vec3{a.x, a.y, -depth * 0.5f}, Vec3{b.x, b.y, -depth * 0.5f},
                               Vec3{b.x, b.y, depth * 0.5f}, Vec3{a.x, a.y, depth * 0.5f}},
                    {inward.x, inward.y, 0}, surface);
    }
    shapes.box({0, crown + 0.15f, 0}, {outer * 2 + 0.2f, 0.3f, depth + 0.2f}, Surface::Plain, Solidity::Hollow);
    // The pier boxes end at the springing, so these faces carry the outer sides on from there up
    // to the crown.
    for (const float side : {-1.0f, 1.0f}) {
        shapes.face(std::array{Vec3{side * outer, spring, -depth * 0.5f}, Vec3{side * outer, spring, depth * 0.5f},
                               Vec3{side * outer, crown, depth * 0.5f}, Vec3{side * outer, crown, -depth * 0.5f}},
                    {side, 0, 0}, surface);
    }
    // One box across the full width is the solid part over the way. Its flat underside lies at 70%
    // of the curve's rise: 2.95 with the defaults, while the drawn opening goes up to 3.4 in the
    // middle.
    shapes.solid({0, (spring + radius * 0.7f + crown) * 0.5f, 0}, {outer * 2, crown - spring - radius * 0.7f, depth});
}

// tower: a landmark. "size" [width, depth], "height", "surface" (brick), "tint", "trim", "top" (clock, dome, spire or
// tank), "topTint".
// Below this a tower has no storey of windows of its own (one every 4 m from 3 m up, below the top 4 m).
constexpr float kLowestTowerWithWindows = 7;

void tower(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Vec2 size = fields["size"].as<Vec2>();
    const float height = fields["height"].valueOr(16.0f);
    const Color tint = context.color(fields["tint"], Color::fromHex(0xB86A4B));
    const Color trim = context.color(fields["trim"], kTrim);
    const Color topTint = context.color(fields["topTint"], Color::fromHex(0x4E7F6E));
    const Surface surface = fields["surface"].valueOr(Surface::Brick);
    shapes.setTint(tint);
    shapes.box({0, height * 0.5f, 0}, {size.x, height, size.y}, surface, Solidity::Solid, kBottom);
    shapes.setTint(trim);
    for (const float at : {0.6f, height * 0.5f, height - 0.3f}) {
        // A kiosk's window takes the middle of its wall, where a tall tower has its middle band.
        if (at == height * 0.5f && height < kLowestTowerWithWindows) continue;
        shapes.box({0, at, 0}, {size.x + 0.3f, 0.3f, size.y + 0.3f}, Surface::Plain, Solidity::Hollow);
    }
    for (const Side side : {Side::Front, Side::Back, Side::Right, Side::Left}) {
        // `sideFrame` expects the outer size of a building with walls and sets its frame half a
        // wall inside it. Adding two walls to the size and painting at minus half a wall cancels
        // this, so the windows land on the tower's own face: at 2 + 0.15 - 0.15 = 2 for a tower 4
        // m wide.
        const Frame frame = sideFrame(size + Vec2{kWallThickness * 2, kWallThickness * 2}, side);
        const float length = sideLength(size + Vec2{kWallThickness * 2, kWallThickness * 2}, side);
        // A tower of 16 m gets windows at 3, 7 and 11 m; the next would start at 15, past the
        // limit of 12, and is dropped to leave room for the top.
        for (float level = 3; level < height - 4; level += 4)
            paintedWindow(shapes, frame, {length * 0.5f, 0.8f, level, level + 1.6f}, -kWallThickness * 0.5f, trim,
                          core::kClear);
        // A kiosk too low for upper windows shows a shuttered window on each side instead of a blank wall.
        if (height < kLowestTowerWithWindows)
            paintedWindow(shapes, frame,
                          {length * 0.5f, std::min(1.4f, length * 0.4f), 1.1f, std::min(2.9f, height - 1)},
                          -kWallThickness * 0.5f, trim, context.color(fields["accent"], Color::fromHex(0x2E7D7A)));
    }
    const Top top = fields["top"].valueOr(Top::Spire);
    // Half the shorter side, so that round tops and the clock's dial are sized for the narrow side
    // of an oblong tower.
    const float half = std::min(size.x, size.y) * 0.5f;
    shapes.setTint(topTint);
    switch (top) {
    case Top::None: break;
    case Top::Clock: {
        shapes.frustum({0, height, 0}, size + Vec2{0.5f, 0.5f}, {0.2f, 0.2f}, half * 1.6f, Surface::SheetMetal);
        for (const Side side : {Side::Front, Side::Back, Side::Right, Side::Left}) {
            const Frame frame = sideFrame(size + Vec2{kWallThickness * 2, kWallThickness * 2}, side);
            const float length = sideLength(size + Vec2{kWallThickness * 2, kWallThickness * 2}, side);
            // A polygon of twelve corners centred 2.2 m below the top, with a radius of 70% of
            // `half`. It lies 0.17 m in front of the wall, just beyond the 0.15 m by which the
            // trim stands out.
            std::vector<Vec3> dial;
            constexpr int kDialSides = 12;
            for (int corner = 0; corner < kDialSides; ++corner) {
                const float angle = 2 * core::kPi * static_cast<float>(corner) / kDialSides;
                dial.push_back(frame.at({length * 0.5f + std::cos(angle) * half * 0.7f,
                                         height - 2.2f + std::sin(angle) * half * 0.7f, 0.02f}));
            }
            shapes.setTint(Color::fromHex(0xFFF6DE));
            shapes.face(dial, frame.turn * core::kForward, Surface::Glow);
            shapes.setTint(kDarkMetal);
            // The long hand points straight up and the short one along the side's x, so each clock
            // shows three. Both lie in front of the dial.
            shapes.box(frame.at({length * 0.5f, height - 2.2f + half * 0.25f, 0.06f}), {0.1f, half * 0.5f, 0.04f},
                       Surface::Plain, Solidity::Hollow, kBack, frame.turn);
            shapes.box(frame.at({length * 0.5f + half * 0.18f, height - 2.2f, 0.06f}), {half * 0.36f, 0.1f, 0.04f},
                       Surface::Plain, Solidity::Hollow, kBack, frame.turn);
            shapes.setTint(topTint);
        }
        break;
    }
    case Top::Dome: {
        std::vector<Vec2> outline;
        for (int ring = 0; ring <= 5; ++ring) {
            const float angle = core::kPi * 0.5f * static_cast<float>(ring) / 5;
            // A quarter circle from the rim to the peak, stretched to 1.2 times its height. At the
            // last ring the cosine of a rounded quarter turn can come out just below zero, and the
            // clamp keeps that radius from going negative.
            outline.push_back({std::max(std::cos(angle) * half, 0.0f), std::sin(angle) * half * 1.2f});
        }
        shapes.lathe({0, height, 0}, outline, 12, Surface::Plain);
        // A thin pole of 1.5 m, sunk 0.05 m into the peak so that no gap shows between them.
        shapes.lathe({0, height + half * 1.2f - 0.05f, 0}, std::array{Vec2{0.08f, 0}, Vec2{0.05f, 1.5f}}, 6,
                     Surface::Plain);
        break;
    }
    case Top::Spire:
        shapes.frustum({0, height, 0}, size + Vec2{0.4f, 0.4f}, {0.05f, 0.05f}, half * 4, Surface::SheetMetal);
        break;
    case Top::Tank:
        shapes.lathe({0, height, 0}, std::array{Vec2{half * 1.3f, 0.3f}, Vec2{half * 1.3f, 3.0f}, Vec2{0.3f, 3.8f}}, 12,
                     Surface::SheetMetal);
        break;
    }
}

// shed: "size" [width, depth], "height" (3), "tint", "door" ("front" by default) — a tin shed that can be walked
// into through its door, with a roof that falls to the back.
void shed(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Vec2 size = fields["size"].as<Vec2>();
    const float height = fields["height"].valueOr(3.0f);
    const Color tint = context.color(fields["tint"], Color::fromHex(0x7E9C8C));
    const Side doorSide = fields["door"].valueOr(Side::Front);
    const WallLook look{.surface = Surface::SheetMetal, .wall = tint, .trim = shade(tint, 0.7f)};
    for (const Side side : {Side::Front, Side::Back, Side::Right, Side::Left}) {
        const float length = sideLength(size, side);
        std::vector<Opening> openings;
        // Only the chosen side gets an opening; the loop below then records that one doorway and
        // does nothing for the other three sides.
        if (side == doorSide) openings.push_back({.at = length * 0.5f, .width = 2.2f, .top = 2.4f});
        wallRun(shapes, sideFrame(size, side), length, 0, height, kWallThickness, openings, look);
        for (const Opening& door : openings)
            addDoorway(context, sideFrame(size, side), door);
    }
    const float pitch = glm::degrees(std::atan2(0.5f, size.y));
    shapes.setTint(shade(tint, 0.8f));
    shapes.box({0, height + 0.25f, 0}, {size.x + 0.5f, 0.12f, size.y + 0.6f}, Surface::SheetMetal, Solidity::Solid,
               kNoFaces, core::fromEuler({pitch, 0, 0}));
    shapes.setTint(Color::fromHex(0xA89C8A));
    // The 0.6 is two wall thicknesses, so the floor ends at the inner faces of the walls.
    shapes.box({0, 0.02f, 0}, {size.x - 0.6f, 0.04f, size.y - 0.6f}, Surface::Paving, Solidity::Hollow, kBottom);
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The size is part of the type: a new kind needs a larger number in the return type as
// well as here, and a number that is too large leaves empty entries at the end.
const std::array<PieceKind, 8>& buildingPieces() {
    static const std::array<PieceKind, 8> kinds{{{"house", Layer::World, house},
                                                 {"wall", Layer::World, wall},
                                                 {"block", Layer::World, block},
                                                 {"stairs", Layer::World, stairs},
                                                 {"ramp", Layer::World, ramp},
                                                 {"arch", Layer::World, arch},
                                                 {"tower", Layer::World, tower},
                                                 {"shed", Layer::World, shed}}};
    return kinds;
}

} // namespace level
