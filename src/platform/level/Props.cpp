// The things that stand in the streets, and the skyline beyond them.
#include "platform/level/Props.h"

#include "platform/core/Random.h"
#include "platform/level/PieceParts.h"

namespace level {
namespace {

using core::Color;
using core::Data;
using namespace parts;

// The names below each enum are tied to its values by position alone, so a new kind needs its name
// at the same place in the list.
enum class Vehicle { Car, Van, Truck };
constexpr auto enumNames(Vehicle) { return std::to_array<std::string_view>({"car", "van", "truck"}); }

enum class Tree { Round, Pine, Palm };
constexpr auto enumNames(Tree) { return std::to_array<std::string_view>({"round", "pine", "palm"}); }

enum class Skyline { Town, Medina, Industrial };
constexpr auto enumNames(Skyline) { return std::to_array<std::string_view>({"town", "medina", "industrial"}); }

enum class Mark { Crossing, Line, Stain, Puddle };
constexpr auto enumNames(Mark) { return std::to_array<std::string_view>({"crossing", "line", "stain", "puddle"}); }

// stall: "size" [width, depth] (3, 2), "tint" (the canopy) — a market stall with a counter of goods.
void stall(PieceContext& context) {
    // The counter stands at the +z side and the awning hangs from the -z edge. The random numbers
    // are used for the colours of the goods alone, so the same seed lays out the same counter.
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Vec2 size = fields["size"].valueOr(Vec2{3, 2});
    const Color canopy = context.color(fields["tint"], Color::fromHex(0xD9543A));
    core::Random random{context.seed};
    shapes.setTint(kWood);
    // The counter is 0.7 deep and its centre lies 0.35 in from the front, so its front is flush
    // with the stall's depth: for a depth of 2 it fills z from 0.3 to 1.
    shapes.box({0, 0.45f, size.y * 0.5f - 0.35f}, {size.x, 0.9f, 0.7f}, Surface::Planks, Solidity::Solid, kBottom);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f})
            shapes.box({x * (size.x * 0.5f - 0.06f), 1.2f, z * (size.y * 0.5f - 0.06f)}, {0.1f, 2.4f, 0.1f},
                       Surface::Plain, Solidity::Solid, kBottom | kTop);
    }
    const std::array goods{Color::fromHex(0xE8B23A), Color::fromHex(0xD2452F), Color::fromHex(0x7FB04A),
                           Color::fromHex(0xE07B2E), Color::fromHex(0xB9443F)};
    // About one basket for every 0.7 m, and two at the least on a narrow stall. A width of 3 gives
    // 4.28, cut to 4.
    const int baskets = std::max(2, core::truncateToInt(size.x / 0.7f));
    for (int index = 0; index < baskets; ++index) {
        // Each basket takes the middle of an equal share of the width, hence the half: four on 3 m
        // stand at -1.125, -0.375, 0.375 and 1.125.
        const float x = -size.x * 0.5f + size.x * (static_cast<float>(index) + 0.5f) / static_cast<float>(baskets);
        shapes.setTint(random.pick(goods));
        shapes.frustum({x, 0.9f, size.y * 0.5f - 0.35f}, {0.5f, 0.45f}, {0.3f, 0.25f}, 0.22f, Surface::Plain);
    }
    shapes.setTint(canopy);
    awning(shapes, {{0, 0, -size.y * 0.5f}, {}}, 0, size.x + 0.3f, 2.6f, 0, canopy);
    // The awning is drawn in two colours, so the tint is set again before the roof. The roof's
    // underside is at 2.42, just over the posts' ends at 2.4, which is why the posts go without a
    // top face.
    shapes.setTint(shade(canopy, 0.8f));
    shapes.box({0, 2.45f, 0}, {size.x + 0.2f, 0.06f, size.y + 0.2f}, Surface::Plain, Solidity::Hollow);
}

// vehicle: "kind" (car, van or truck), "tint" — parked, lengthways along z.
void vehicle(PieceContext& context) {
    // Everything is measured from the body's size and from `cabinBase`, the height where the body
    // ends and the cabin begins, so a new kind needs just a row of numbers, apart from the truck's
    // own cases. The front is towards +z, where the pale lights are; the red ones are at -z. The
    // drawn parts are hollow, and one solid box at the end stands for them all.
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Vehicle kind = fields["kind"].valueOr(Vehicle::Car);
    const Color paint = context.color(fields["tint"], Color::fromHex(0x3D7BC4));
    // The body is width, height and length. `cabinAt` is how far the cabin's middle lies from the
    // vehicle's middle along z, forwards when positive.
    struct Shape {
        Vec3 body;
        float cabinLength;
        float cabinHeight;
        float cabinAt;
    };
    // The truck's cab fills z from 1.55 to 3.45 of a body that reaches 3.75, which leaves the room
    // behind it for the cargo box.
    const Shape shape = kind == Vehicle::Car   ? Shape{{1.8f, 0.75f, 4.3f}, 2.3f, 0.65f, -0.2f}
                        : kind == Vehicle::Van ? Shape{{2.0f, 1.1f, 5.0f}, 4.0f, 0.95f, -0.4f}
                                               : Shape{{2.4f, 1.2f, 7.5f}, 1.9f, 1.2f, 2.5f};
    constexpr float kClearance = 0.35f;
    shapes.setTint(paint);
    shapes.box({0, kClearance + shape.body.y * 0.5f, 0}, shape.body, Surface::Plain, Solidity::Hollow, kBottom);
    const float cabinBase = kClearance + shape.body.y;
    shapes.frustum({0, cabinBase, shape.cabinAt}, {shape.body.x - 0.1f, shape.cabinLength},
                   {shape.body.x - 0.35f, shape.cabinLength * 0.6f}, shape.cabinHeight, Surface::Plain);
    // Windows lie just outside the cabin's sloping sides, front and back.
    shapes.setTint(kGlass);
    // These halves repeat the widths of the cabin's frustum above, at its foot and its roof. They
    // must change together with it, or the windows sink into the sides or float off them.
    const float bottomHalf = (shape.body.x - 0.1f) * 0.5f;
    const float topHalf = (shape.body.x - 0.35f) * 0.5f;
    const float length = shape.cabinLength;
    // Half the cabin's width at a share `up` of its height, plus 15 mm so that the glass isn't
    // hidden by the wall. For a car at 0.2 that is 0.85 - 0.125 * 0.2 + 0.015 = 0.84.
    const auto across = [&](float up) { return bottomHalf - (bottomHalf - topHalf) * up + 0.015f; };
    // The same for half the length. The roof is 0.6 of the foot's length, so the half shrinks from
    // 0.5 to 0.3 of it, which is where the 0.2 comes from.
    const auto lengthwise = [&](float up) { return length * (0.5f - 0.2f * up) + 0.015f; };
    const auto heightAt = [&](float up) { return cabinBase + shape.cabinHeight * up; };
    // The glass spans these shares of the cabin's height. On a car, whose cabin starts at 1.1 and
    // is 0.65 high, it runs from 1.23 to about 1.65.
    constexpr float kLow = 0.2f;
    constexpr float kHigh = 0.85f;
    for (const float side : {-1.0f, 1.0f}) {
        const float low = lengthwise(kLow) - 0.2f;
        const float high = lengthwise(kHigh) - 0.2f;
        // The outward direction is square to the sloping side: the wall leans in by `bottomHalf -
        // topHalf` over `cabinHeight`, so swapping the two lengths gives the normal. For a car it
        // is (0.65, 0.125) before scaling.
        shapes.face(std::array{Vec3{side * across(kLow), heightAt(kLow), shape.cabinAt - low},
                               Vec3{side * across(kLow), heightAt(kLow), shape.cabinAt + low},
                               Vec3{side * across(kHigh), heightAt(kHigh), shape.cabinAt + high},
                               Vec3{side * across(kHigh), heightAt(kHigh), shape.cabinAt - high}},
                    {side * shape.cabinHeight, bottomHalf - topHalf, 0}, Surface::Plain);
    }
    // The front end has to come first, since the truck leaves the loop at the rear end.
    for (const float end : {1.0f, -1.0f}) {
        if (end < 0 && kind == Vehicle::Truck) break; // The cargo box stands behind the cab.
        const float low = across(kLow) - 0.15f;
        const float high = across(kHigh) - 0.15f;
        shapes.face(std::array{Vec3{-low, heightAt(kLow), shape.cabinAt + end * lengthwise(kLow)},
                               Vec3{low, heightAt(kLow), shape.cabinAt + end * lengthwise(kLow)},
                               Vec3{high, heightAt(kHigh), shape.cabinAt + end * lengthwise(kHigh)},
                               Vec3{-high, heightAt(kHigh), shape.cabinAt + end * lengthwise(kHigh)}},
                    {0, length * 0.2f, end * shape.cabinHeight}, Surface::Plain);
    }
    if (kind == Vehicle::Truck) {
        shapes.setTint(Color::fromHex(0xE9E4DA));
        // The box covers z from -3.6 to 1.6 and so reaches 5 cm into the foot of the cab, which
        // starts at 1.55. It stands on the body, from `cabinBase` up by 2.6; the solid box below
        // uses that same 2.6 for the truck's top.
        shapes.box({0, cabinBase + 1.3f, -1.0f}, {2.45f, 2.6f, 5.2f}, Surface::SheetMetal, Solidity::Hollow);
    }
    // A darker belt along the sides and bumpers at both ends break up the painted body.
    shapes.setTint(shade(paint, 0.7f));
    const float belt = kClearance + shape.body.y * 0.55f;
    // The strip is 2 cm thick and its centre lies 1 cm out, so its inner side rests on the body.
    // The mask names that inner side, which nobody can see: the right one on the left of the
    // vehicle, and the other way round.
    for (const float side : {-1.0f, 1.0f})
        shapes.box({side * (shape.body.x * 0.5f + 0.01f), belt, 0}, {0.02f, 0.07f, shape.body.z * 0.94f},
                   Surface::Plain, Solidity::Hollow, side < 0 ? kRight : kLeft);
    shapes.setTint(Color::fromHex(0x2C3036));
    // The bumper reaches from 1 cm inside the body to 13 cm beyond it, so no gap shows between
    // them. The solid box doesn't take in this overhang.
    for (const float end : {-1.0f, 1.0f}) {
        shapes.box({0, kClearance + 0.12f, end * (shape.body.z * 0.5f + 0.06f)}, {shape.body.x + 0.06f, 0.22f, 0.14f},
                   Surface::Plain, Solidity::Hollow);
    }
    // Still in the bumpers' dark tint: a panel on the nose alone, whose hidden back lies on the
    // body.
    shapes.box({0, kClearance + shape.body.y * 0.45f, shape.body.z * 0.5f + 0.015f},
               {shape.body.x * 0.38f, shape.body.y * 0.3f, 0.03f}, Surface::Plain, Solidity::Hollow, kBack);
    // Small blocks beside the front end of the cabin, standing out past the body's sides; a truck
    // goes without them.
    if (kind != Vehicle::Truck) {
        for (const float side : {-1.0f, 1.0f})
            shapes.box(
                {side * (shape.body.x * 0.5f + 0.08f), cabinBase + 0.12f, shape.cabinAt + shape.cabinLength * 0.42f},
                {0.14f, 0.12f, 0.06f}, Surface::Plain, Solidity::Hollow);
    }
    // Round tyres with a pale hub, under dark arches.
    const float axle = shape.body.z * 0.32f;
    for (const float z : {-axle, axle}) {
        for (const float side : {-1.0f, 1.0f}) {
            // The parts of a wheel are stepped outwards so that none lies in the plane of another.
            // On a car the arch ends at 0.91, the tyre at 0.78 + 0.14 = 0.92 and the hub at 0.945.
            // Moving one of them by a centimetre or two can bury it or make it flicker.
            const float outer = side * (shape.body.x * 0.5f - 0.12f);
            shapes.setTint(Color::fromHex(0x1C1F23));
            shapes.box({side * (shape.body.x * 0.5f + 0.005f), kClearance + 0.2f, z}, {0.01f, 0.4f, 0.9f},
                       Surface::Plain, Solidity::Hollow, side < 0 ? kRight : kLeft);
            shapes.setTint(Color::fromHex(0x22262B));
            // The centre's height equals the radius, so the tyre just touches the ground.
            prismAlongX(shapes, {outer, 0.36f, z}, 0.36f, 0.28f, 14, Surface::Plain);
            shapes.setTint(Color::fromHex(0xB9BEC4));
            prismAlongX(shapes, {outer + side * 0.15f, 0.36f, z}, 0.17f, 0.03f, 10, Surface::Plain);
        }
    }
    shapes.setTint(Color::fromHex(0xFFF3C4));
    // The lights sit 1 cm inside the body and 3 cm out of it, so the face towards the body is
    // hidden and is left out.
    for (const float side : {-1.0f, 1.0f})
        shapes.box({side * shape.body.x * 0.32f, kClearance + shape.body.y * 0.65f, shape.body.z * 0.5f + 0.01f},
                   {0.3f, 0.14f, 0.04f}, Surface::Glow, Solidity::Hollow, kBack);
    shapes.setTint(Color::fromHex(0xC23A2E));
    for (const float side : {-1.0f, 1.0f})
        shapes.box({side * shape.body.x * 0.36f, kClearance + shape.body.y * 0.7f, -shape.body.z * 0.5f - 0.01f},
                   {0.22f, 0.14f, 0.04f}, Surface::Glow, Solidity::Hollow, kFront);
    // One block from the ground to the highest point, so the air under the body and above a car's
    // bonnet stops things too. A car's block is 1.8 by 1.75 by 4.3; a truck's is 4.15 high, to the
    // top of its cargo box.
    const float top = kind == Vehicle::Truck ? cabinBase + 2.6f : cabinBase + shape.cabinHeight;
    shapes.solid({0, top * 0.5f, 0}, {shape.body.x, top, shape.body.z});
}

// tree: "kind" (round, pine or palm), "height" (5), "tint" (the leaves).
void tree(PieceContext& context) {
    // Trunk first, then leaves by kind, all in shares of `height` except the trunk's thickness,
    // its solid box and the palm's fronds, which stay the same at every height.
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Tree kind = fields["kind"].valueOr(Tree::Round);
    const float height = fields["height"].valueOr(5.0f);
    const Color leaves =
        context.color(fields["tint"], kind == Tree::Pine ? Color::fromHex(0x3F7A4E) : Color::fromHex(0x6BA34A));
    core::Random random{context.seed};
    shapes.setTint(Color::fromHex(0x7A5A3E));
    // A palm carries its leaves at the top, so its trunk is most of its height: 4.25 of 5 m,
    // against 2 m for the others.
    const float trunk = kind == Tree::Palm ? height * 0.85f : height * 0.4f;
    // Each point of a lathe outline is a radius and a height above the given foot, from the bottom
    // up.
    shapes.lathe({0, 0, 0}, std::array{Vec2{0.2f, 0}, Vec2{0.14f, trunk}}, 6, Surface::Plain);
    // The trunk alone is solid, by a box 2.4 high however tall the tree is; the leaves stop
    // nothing.
    shapes.solid({0, 1.2f, 0}, {0.4f, 2.4f, 0.4f});
    shapes.setTint(leaves);
    switch (kind) {
    case Tree::Round: {
        const float crown = height - trunk;
        // Despite its name this is used as a radius, so the crown is about twice as wide. At a
        // height of 5 the crown is 3 high and this lies around 2.25, up to a tenth more or less.
        const float width = crown * 0.75f * random.range(0.9f, 1.1f);
        const std::array outline{Vec2{width * 0.45f, 0}, Vec2{width * 0.95f, crown * 0.25f}, Vec2{width, crown * 0.55f},
                                 Vec2{width * 0.7f, crown * 0.85f}, Vec2{0.01f, crown}};
        shapes.lathe({0, trunk, 0}, outline, 7, Surface::Plain);
        break;
    }
    case Tree::Pine:
        // Three cones, each starting below the tip of the one before, so that no trunk shows
        // between them. At a height of 5 they start at 1.2, 2.04 and 2.88 with radii of 1.5, 1.125
        // and 0.75, and the first, 2.1 high, hides the trunk's end at 2.
        for (int tier = 0; tier < 3; ++tier) {
            const float base = trunk * 0.6f + (height - trunk) * 0.28f * static_cast<float>(tier);
            const float radius = (height * 0.3f) * (1.0f - 0.25f * static_cast<float>(tier));
            shapes.lathe({0, base, 0}, std::array{Vec2{radius, 0}, Vec2{0.01f, radius * 1.4f}}, 7, Surface::Plain);
        }
        break;
    case Tree::Palm:
        for (int frond = 0; frond < 7; ++frond) {
            // Seven fronds are some 51 degrees apart. The 10 degrees of play either way still
            // leave at least 31 between neighbours.
            const float yaw = 360.0f * static_cast<float>(frond) / 7 + random.range(-10.0f, 10.0f);
            const core::Quat turn = core::fromEuler({25, yaw, 0});
            // A box is placed by its middle, so it is moved out by half its length of 2.2, along
            // its own turned z axis, to bring its inner end to the top of the trunk.
            shapes.box(Vec3{0, trunk, 0} + turn * Vec3{0, 0, 1.1f}, {0.5f, 0.05f, 2.2f}, Surface::Plain,
                       Solidity::Hollow, kNoFaces, turn);
        }
        break;
    }
}

// barrels: "count" (3), "tint" — oil drums in a huddle.
void barrels(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    // At least one drum and at most nine, whatever the map asks for.
    const int count = std::clamp(fields["count"].valueOr(3), 1, 9);
    const Color tint = context.color(fields["tint"], Color::fromHex(0x2F6E9E));
    constexpr float kRadius = 0.3f;
    constexpr float kHeight = 0.9f;
    for (int index = 0; index < count; ++index) {
        // The drums lie on a spiral: each turns 2.4 radians on from the last, close to the golden
        // angle, and its distance grows with the square root of its number, which spreads them
        // evenly without rows. The first stands in the middle; number 4 stands 0.595 * 2 = 1.19 m
        // out.
        const float angle = static_cast<float>(index) * 2.4f;
        const float reach = index == 0 ? 0 : 0.35f * std::sqrt(static_cast<float>(index)) * 1.7f;
        const Vec3 at{std::cos(angle) * reach, 0, std::sin(angle) * reach};
        // Set for every drum, since the band drawn below leaves the darker tint behind.
        shapes.setTint(tint);
        shapes.lathe(at, std::array{Vec2{kRadius, 0}, Vec2{kRadius + 0.02f, kHeight * 0.5f}, Vec2{kRadius, kHeight}},
                     10, Surface::SheetMetal);
        shapes.setTint(shade(tint, 0.7f));
        // The band's radius of 0.335 is wider than the drum's there, about 0.31, so it stands out
        // from the side.
        shapes.lathe(at + Vec3{0, kHeight * 0.3f, 0},
                     std::array{Vec2{kRadius + 0.035f, 0}, Vec2{kRadius + 0.035f, 0.05f}}, 10, Surface::Plain);
        shapes.solid(at + Vec3{0, kHeight * 0.5f, 0}, {kRadius * 2, kHeight, kRadius * 2});
    }
}

// crates: "count" (3), "size" (1), "tint" — a stack of wooden crates, the last ones on top.
void crates(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    // The upper limit is the length of `kPlaces`. Raising it without adding places would read past
    // the table's end.
    const int count = std::clamp(fields["count"].valueOr(3), 1, 8);
    const float side = fields["size"].valueOr(1.0f);
    const Color tint = context.color(fields["tint"], Color::fromHex(0xC4955E));
    // Places in crate sides, with the level as the middle number. The order matters, as a count
    // takes the first ones: a raised crate must come after those that carry it. The third rests on
    // the first two, the fifth on the first and fourth, and the sixth on the third and fifth; the
    // last two stand on the ground in front.
    static constexpr std::array<Vec3, 8> kPlaces{{{0, 0, 0},
                                                  {1.04f, 0, 0.06f},
                                                  {0.5f, 1, 0.02f},
                                                  {-1.02f, 0, -0.08f},
                                                  {-0.5f, 1, -0.04f},
                                                  {0.04f, 2, 0},
                                                  {0.1f, 0, 1.05f},
                                                  {1.1f, 0, 1.1f}}};
    core::Random random{context.seed};
    for (int index = 0; index < count; ++index) {
        const Vec3 at = kPlaces[static_cast<std::size_t>(index)] * side;
        // Each crate draws its turn and then its shade, so raising the count leaves the look of
        // the earlier crates as it was.
        const core::Quat turn = core::fromEuler({0, random.range(-8.0f, 8.0f), 0});
        shapes.setTint(shade(tint, random.range(0.88f, 1.05f)));
        shapes.box(at + Vec3{0, side * 0.5f, 0}, Vec3{side}, Surface::Planks, Solidity::Solid, kBottom, turn);
        // Corner battens.
        shapes.setTint(shade(tint, 0.7f));
        for (const float x : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                // The batten's offset is turned with the crate, while the crate's place is not, so
                // the battens stay on its corners. Centred at 0.47 of a side and 0.1 thick, they
                // reach 0.52, just out of the planks, and the 1.01 lifts their ends clear of the
                // top.
                shapes.box(at + turn * Vec3{x * side * 0.47f, side * 0.5f, z * side * 0.47f},
                           {side * 0.1f, side * 1.01f, side * 0.1f}, Surface::Plain, Solidity::Hollow, kBottom, turn);
            }
        }
    }
}

// container: "length" (6 or 12), "tint", "open" (its doors stand open and it can be walked through), "stacked"
// (how many stand on top of each other, 1).
void container(PieceContext& context) {
    // The walls, roof, floor and doors of an open container are separate boxes; a shut one is a
    // single block with bars on its +z end. Both get the same corner posts.
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    // The length isn't free: over 9 gives the long container, anything else the short one. So 10
    // becomes 12.2 and 8 becomes 6.1.
    const float length = fields["length"].valueOr(6.0f) > 9 ? 12.2f : 6.1f;
    const Color tint = context.color(fields["tint"], Color::fromHex(0xB8452F));
    const bool open = fields["open"].valueOr(false);
    const int stacked = std::clamp(fields["stacked"].valueOr(1), 1, 3);
    constexpr float kWidth = 2.44f;
    constexpr float kHeight = 2.6f;
    constexpr float kSkin = 0.1f;
    for (int level = 0; level < stacked; ++level) {
        const float base = kHeight * static_cast<float>(level);
        // Just the lowest one of a stack can be open; those above it are shut blocks.
        const bool walkable = open && level == 0;
        // The upper ones differ a little so that a stack doesn't read as one mass: 0.95 of the
        // tint for the second and 1.05 for the third.
        shapes.setTint(level == 0 ? tint : shade(tint, 0.85f + 0.1f * static_cast<float>(level)));
        if (walkable) {
            // Two side walls and no end walls, so the way through is clear at both ends. Between
            // them it is 2.24 wide, and 2.38 high from the floor's top at 0.12 to the roof's
            // underside at 2.5.
            for (const float x : {-1.0f, 1.0f})
                shapes.box({x * (kWidth - kSkin) * 0.5f, base + kHeight * 0.5f, 0}, {kSkin, kHeight, length},
                           Surface::SheetMetal, Solidity::Solid, kBottom);
            shapes.box({0, base + kHeight - kSkin * 0.5f, 0}, {kWidth - 2 * kSkin, kSkin, length}, Surface::SheetMetal,
                       Solidity::Solid);
            shapes.setTint(Color::fromHex(0x8A6E52));
            shapes.box({0, base + 0.06f, 0}, {kWidth - 2 * kSkin, 0.12f, length}, Surface::Planks, Solidity::Solid,
                       kBottom);
            // Doors swung open against the sides.
            shapes.setTint(tint);
            // Each door is half the container's width and ends flush with its +z end: on the short
            // one it covers z from 1.83 to 3.05. It hangs just off the side wall, and being hollow
            // it adds nothing to what the wall blocks.
            for (const float x : {-1.0f, 1.0f})
                shapes.box({x * (kWidth * 0.5f + 0.04f), base + kHeight * 0.5f, length * 0.5f - kWidth * 0.25f},
                           {0.05f, kHeight - 0.1f, kWidth * 0.5f}, Surface::SheetMetal, Solidity::Hollow, kBottom);
        } else {
            // The lowest block stands on the ground and leaves out its bottom; a raised one keeps
            // all its faces.
            shapes.box({0, base + kHeight * 0.5f, 0}, {kWidth, kHeight, length}, Surface::SheetMetal, Solidity::Solid,
                       level == 0 ? kBottom : kNoFaces);
            shapes.setTint(kDarkMetal);
            for (const float x : {-0.35f, -0.12f, 0.12f, 0.35f})
                shapes.box({x * kWidth, base + kHeight * 0.5f, length * 0.5f + 0.03f}, {0.05f, kHeight - 0.2f, 0.05f},
                           Surface::Plain, Solidity::Hollow, kBack);
        }
        // Corner posts, darker, as the frame of a real one is.
        shapes.setTint(shade(tint, 0.6f));
        // The posts stand 1 cm out of the corners, so they show over the walls, and are 1 cm
        // taller than a container, so they overlap from one level to the next. Their ends are left
        // out.
        for (const float x : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f})
                shapes.box({x * (kWidth * 0.5f - 0.06f), base + kHeight * 0.5f, z * (length * 0.5f - 0.06f)},
                           {0.14f, kHeight + 0.01f, 0.14f}, Surface::Plain, Solidity::Hollow, kBottom | kTop);
        }
    }
}

// fence: "from" and "to" [x, z], "y" (0) where it stands, "height" (1.2), "tint" — posts and rails; it stops
// walkers, not sight.
void fence(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const std::optional<GroundRun> run = groundRunOf(fields, "fence");
    // The mistake has already been reported on "to", so the fence just draws nothing.
    if (!run) return;
    const float length = run->length;
    // From here on the writer's origin is the "from" end and x runs along the fence, so everything
    // below is placed from 0 to `length`. The second number of a ground point is z.
    shapes.place({run->from.x, fields["y"].valueOr(0.0f), run->from.y}, run->yaw);
    const float height = fields["height"].valueOr(1.2f);
    shapes.setTint(context.color(fields["tint"], Color::fromHex(0x4D5B63)));
    // This counts the gaps, each 2 m at most, and the loop sets one post more so that both ends
    // have one. A run of 5 m has three gaps and four posts, 1.67 m apart.
    const int posts = std::max(1, core::truncateToInt(std::ceil(length / 2.0f)));
    for (int post = 0; post <= posts; ++post) {
        const float x = length * static_cast<float>(post) / static_cast<float>(posts);
        shapes.box({x, height * 0.5f, 0}, {0.08f, height, 0.08f}, Surface::Plain, Solidity::Hollow, kBottom);
    }
    // The rails' heights as shares of the fence's: 0.54 and about 1.1 for the usual 1.2.
    for (const float share : {0.45f, 0.92f})
        shapes.box({length * 0.5f, height * share, 0}, {length, 0.06f, 0.05f}, Surface::Plain, Solidity::Hollow);
    // The solid part is 3 m high whatever the drawn height, so a low fence holds walkers back as
    // well as a tall one does.
    shapes.solid({length * 0.5f, 1.5f, 0}, {length, 3.0f, 0.1f}, {}, true);
}

// fountain: "radius" (2.5), "tint" — a round basin of water with a column; the square's landmark.
void fountain(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const float radius = fields["radius"].valueOr(2.5f);
    const Color stone = context.color(fields["tint"], Color::fromHex(0xE4D8C4));
    constexpr int kSides = 12;
    constexpr float kRim = 0.35f;
    constexpr float kRimHeight = 0.6f;
    shapes.setTint(stone);
    // The length of one side of a twelve-sided ring whose flat sides lie `radius` from the middle,
    // with 2 cm more so that neighbours overlap at the corners. For 2.5 it is 1.34 + 0.02.
    const float side = 2 * radius * std::tan(core::kPi / kSides) + 0.02f;
    for (int index = 0; index < kSides; ++index) {
        const float yaw = 360.0f * static_cast<float>(index) / kSides;
        const core::Quat turn = core::fromEuler({0, yaw, 0});
        // The place is turned together with the box, which carries one wall round the middle.
        // Moving it in by half its thickness keeps the outer side at `radius`.
        shapes.box(turn * Vec3{0, kRimHeight * 0.5f, radius - kRim * 0.5f}, {side, kRimHeight, kRim}, Surface::Paving,
                   Solidity::Solid, kBottom, turn);
    }
    shapes.box({0, 0.25f, 0}, {radius * 1.6f, 0.5f, radius * 1.6f}, Surface::Paving, Solidity::Solid, kBottom | kTop);
    shapes.setTint(shade(stone, 0.95f));
    // The outline starts at 0.4, below the water at 0.48, so the column's open foot is never seen.
    // It widens to the lower bowl at 1.5, narrows, and widens again near the top.
    shapes.lathe({0, 0, 0},
                 std::array{Vec2{0.5f, 0.4f}, Vec2{0.35f, 1.2f}, Vec2{1.1f, 1.5f}, Vec2{1.1f, 1.7f}, Vec2{0.25f, 1.8f},
                            Vec2{0.2f, 2.6f}, Vec2{0.45f, 2.8f}, Vec2{0.05f, 3.1f}},
                 10, Surface::Plain);
    shapes.solid({0, 1.5f, 0}, {1.0f, 3.0f, 1.0f});
    shapes.setTint(Color::fromHex(0x4FA3C7, 0.75f));
    std::vector<Vec3> water;
    for (int index = 0; index < kSides; ++index) {
        // The half step puts the corners of the water at the joints of the rim and not at the
        // middle of its sides. The surface lies 12 cm below the rim's top.
        const float angle = 2 * core::kPi * static_cast<float>(index) / kSides + core::kPi / kSides;
        water.push_back({std::cos(angle) * (radius - kRim), 0.48f, std::sin(angle) * (radius - kRim)});
    }
    shapes.face(water, core::kUp, Surface::Water);
    // A feature outlives the piece's own frame, so its place is turned into world space here. It
    // sits just under the column's top.
    context.features.push_back(
        {.kind = Feature::Kind::FountainWater, .position = shapes.toWorld({0, 2.9f, 0}), .size = radius});
}

// lamp: "height" (4), "tint" — a street lamp with a lit head.
void lamp(PieceContext& context) {
    ShapeWriter& shapes = context.shapes;
    // The post stands at the origin and its arm points along +x, so the lit head hangs 0.6 to that
    // side.
    const float height = context.fields["height"].valueOr(4.0f);
    shapes.setTint(context.color(context.fields["tint"], Color::fromHex(0x2E3A40)));
    shapes.lathe({0, 0, 0}, std::array{Vec2{0.14f, 0}, Vec2{0.1f, 0.5f}, Vec2{0.06f, 0.6f}, Vec2{0.05f, height}}, 6,
                 Surface::Plain);
    shapes.box({0.3f, height, 0}, {0.7f, 0.06f, 0.06f}, Surface::Plain, Solidity::Hollow);
    shapes.setTint(Color::fromHex(0xFFE9B0));
    // The head widens upwards and ends at the arm's underside: for a height of 4 it runs from 3.65
    // to 3.97. Changing its own height means moving its foot as well.
    shapes.frustum({0.6f, height - 0.35f, 0}, {0.18f, 0.18f}, {0.3f, 0.3f}, 0.32f, Surface::Glow);
    // The post alone is solid; the arm and head can be passed through.
    shapes.solid({0, height * 0.5f, 0}, {0.2f, height, 0.2f});
}

// target: a range target on a stand, facing +z. "tint".
void target(PieceContext& context) {
    // The front of the board is at z = 0.03, with the legs behind it and the rings before it.
    ShapeWriter& shapes = context.shapes;
    shapes.setTint(kWood);
    for (const float x : {-0.35f, 0.35f})
        shapes.box({x, 0.6f, -0.05f}, {0.08f, 1.2f, 0.08f}, Surface::Planks, Solidity::Solid, kBottom);
    shapes.setTint(Color::fromHex(0xEDE6D6));
    shapes.box({0, 1.55f, 0}, {0.9f, 0.9f, 0.06f}, Surface::Plain, Solidity::Solid);
    // From the outside in. The map's tint colours the outermost ring alone; the pale one and the
    // red middle stay as they are.
    const std::array rings{context.color(context.fields["tint"], Color::fromHex(0xD9402E)), Color::fromHex(0xEDE6D6),
                           Color::fromHex(0xD9402E)};
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        std::vector<Vec3> disc;
        // Full discs laid over each other, with radii of 0.4, 0.27 and 0.14. Each smaller one lies
        // 4 mm further out, and the first 1 mm off the board, so the later ones cover the earlier
        // without flickering.
        const float radius = 0.4f - 0.13f * static_cast<float>(ring);
        for (int corner = 0; corner < 12; ++corner) {
            const float angle = 2 * core::kPi * static_cast<float>(corner) / 12;
            disc.push_back({std::cos(angle) * radius, 1.55f + std::sin(angle) * radius,
                            0.031f + 0.004f * static_cast<float>(ring)});
        }
        shapes.setTint(rings[ring]);
        shapes.face(disc, core::kForward, Surface::Plain);
    }
    // Placed at the middle of the rings, in world space, with the yaw that tells which way the
    // target looks.
    context.features.push_back(
        {.kind = Feature::Kind::Target, .position = shapes.toWorld({0, 1.55f, 0}), .yaw = shapes.yaw()});
}

// skyline: "style" (town, medina or industrial), "tint", "distance" [from, to] (14, 70) beyond the map's edge,
// "height" [least, most] — flat silhouettes all round the map that fade into the haze.
void skyline(PieceContext& context) {
    // Walks round two rectangles outside the map, setting building after building with a small
    // gap. Each one takes its random numbers in the same order whatever the style, so a change of
    // style alters what stands on the roofs but not the row itself.
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Skyline style = fields["style"].valueOr(Skyline::Town);
    const Vec2 edge = context.mapSize * 0.5f;
    const Vec2 distance = fields["distance"].valueOr(Vec2{14, 70});
    const Vec2 heights = fields["height"].valueOr(Vec2{8, 26});
    const Color tint = context.color(fields["tint"], Color::fromHex(0xA9B9C8));
    core::Random random{context.seed};
    // The ring belongs to the whole map, centred on the world's origin, so any place or turn that
    // the writer had is dropped.
    shapes.place({}, 0);
    // The near band stands at the nearest distance and the far one halfway to the greatest: 14 and
    // 42 for the usual values. The far one is wider and taller so that it shows over the near one.
    for (int band = 0; band < 2; ++band) {
        const float reach = band == 0 ? distance.x : (distance.x + distance.y) * 0.5f;
        const Vec2 ring = edge + Vec2{reach, reach};
        // `ring` holds half the sides, so the way round is four times their sum. A map of 100 by
        // 100 has a near ring of 64 by 64 and a way round of 512.
        const float perimeter = 4 * (ring.x + ring.y);
        for (float walked = 0; walked < perimeter;) {
            const float width = random.range(5.0f, 14.0f) * (band == 0 ? 1.0f : 1.6f);
            const float along = walked + width * 0.5f;
            // `along` is the building's middle, and must be taken before `walked` moves on past
            // its width and the gap.
            walked += width + random.range(0.0f, 2.0f);
            // The point on the ring's outline at this distance along it, and the way out from the map.
            Vec3 at;
            float yaw = 0;
            // The sides are walked in turn: +z, +x, -z, then -x, with 90 degrees of turn on the
            // two that run along z. With a ring of 64 by 64, 150 along is 22 past the first
            // corner, which gives (64, 0, 42). The last building may run over the final corner;
            // the last branch then simply carries on in a straight line.
            if (along < 2 * ring.x) {
                at = {-ring.x + along, 0, ring.y};
            } else if (along < 2 * ring.x + 2 * ring.y) {
                at = {ring.x, 0, ring.y - (along - 2 * ring.x)};
                yaw = 90;
            } else if (along < 4 * ring.x + 2 * ring.y) {
                at = {ring.x - (along - 2 * ring.x - 2 * ring.y), 0, -ring.y};
            } else {
                at = {-ring.x, 0, -ring.y + (along - 4 * ring.x - 2 * ring.y)};
                yaw = 90;
            }
            const float height = random.range(heights.x, heights.y) * (band == 0 ? 1.0f : 1.35f);
            const float far = band == 0 ? 1.0f : 0.93f;
            shapes.setTint(shade(tint, far * random.range(0.96f, 1.04f)));
            const core::Quat turn = core::fromEuler({0, yaw, 0});
            // Sunk 1 m into the ground so that no gap shows below it. Its roof is therefore at
            // `height - 1`, the level from which the additions below start.
            shapes.box(at + Vec3{0, height * 0.5f - 1, 0}, {width, height, 8}, Surface::Skyline, Solidity::Hollow,
                       kBottom, turn);
            // One number picks the addition, by limits that count up from 0. In a medina 0.1 gives
            // a dome, 0.2 a tower and 0.5 a plain roof.
            const float chance = random.value();
            if (style == Skyline::Medina && chance < 0.18f) {
                const float radius = std::min(width * 0.4f, 5.0f);
                std::vector<Vec2> dome;
                for (int step = 0; step <= 4; ++step) {
                    // A quarter circle from the roof's edge up to the top, in four steps. At the
                    // last one the rounded cosine can come out a hair below zero, so it is held at
                    // 0 to keep the radius from being negative.
                    const float angle = core::kPi * 0.5f * static_cast<float>(step) / 4;
                    dome.push_back({std::max(std::cos(angle) * radius, 0.0f), std::sin(angle) * radius});
                }
                shapes.lathe(at + Vec3{0, height - 1, 0}, dome, 10, Surface::Skyline);
            } else if (style == Skyline::Medina && chance < 0.26f) {
                // The tower is 18 high around `height + 8`, so it ends at `height + 17`, where its
                // pointed cap begins.
                shapes.box(at + Vec3{0, height + 8, 0}, {2.2f, 18, 2.2f}, Surface::Skyline, Solidity::Hollow, kBottom);
                shapes.frustum(at + Vec3{0, height + 17, 0}, {2.6f, 2.6f}, {0.1f, 0.1f}, 3, Surface::Skyline);
            } else if (style == Skyline::Town && chance < 0.12f) {
                shapes.frustum(at + Vec3{0, height - 1, 0}, {width * 0.5f, 6}, {0.1f, 0.1f}, 10, Surface::Skyline);
            } else if (style == Skyline::Town && chance < 0.4f) {
                shapes.frustum(at + Vec3{0, height - 1, 0}, {width, 8}, {width, 0.1f}, 3, Surface::Skyline);
            } else if (style == Skyline::Industrial && chance < 0.12f) {
                shapes.lathe(at + Vec3{0, height - 1, 0}, std::array{Vec2{1.2f, 0}, Vec2{0.9f, 22}}, 8,
                             Surface::Skyline);
            } else if (style == Skyline::Industrial && chance < 0.2f) {
                shapes.box(at + Vec3{0, height + 10, 0}, {1.2f, 22, 1.2f}, Surface::Skyline, Solidity::Hollow, kBottom);
                // The beam is 18 long but shifted by 6, so it reaches 15 to one side of the mast
                // and 3 to the other, just under the mast's top at `height + 21`.
                shapes.box(at + turn * Vec3{6, height + 20, 0}, {18, 1.2f, 1.2f}, Surface::Skyline, Solidity::Hollow,
                           kNoFaces, turn);
            }
        }
    }
}

// mark: ground decoration. "kind" (crossing, line, stain or puddle), "size" [width, length], "tint".
void mark(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Mark kind = fields["kind"].valueOr(Mark::Line);
    // The usual size suits a line. The other kinds share it, so a crossing or stain without a
    // "size" comes out 0.15 by 3 too.
    const Vec2 size = fields["size"].valueOr(Vec2{0.15f, 3});
    // Raised 15 mm above the piece's ground, so that the mark and the ground don't flicker through
    // each other.
    constexpr float kLift = 0.015f;
    const auto patch = [&](Vec2 centre, Vec2 extent, Surface surface) {
        const Vec2 half = extent * 0.5f;
        shapes.face(std::array{Vec3{centre.x - half.x, kLift, centre.y - half.y},
                               Vec3{centre.x + half.x, kLift, centre.y - half.y},
                               Vec3{centre.x + half.x, kLift, centre.y + half.y},
                               Vec3{centre.x - half.x, kLift, centre.y + half.y}},
                    core::kUp, surface);
    };
    switch (kind) {
    case Mark::Crossing: {
        shapes.setTint(context.color(fields["tint"], Color::fromHex(0xF1EEE6)));
        // One stripe for each whole metre of width, and at least one. They are half a metre wide,
        // so a width of 4 gives stripes at -1.5, -0.5, 0.5 and 1.5 with gaps as wide as
        // themselves.
        const int stripes = std::max(1, core::truncateToInt(size.x / 1.0f));
        for (int stripe = 0; stripe < stripes; ++stripe) {
            const float x = -size.x * 0.5f + (static_cast<float>(stripe) + 0.5f) * size.x / static_cast<float>(stripes);
            patch({x, 0}, {0.5f, size.y}, Surface::Plain);
        }
        break;
    }
    case Mark::Line:
        shapes.setTint(context.color(fields["tint"], Color::fromHex(0xF1EEE6)));
        patch({0, 0}, size, Surface::Plain);
        break;
    case Mark::Stain:
    case Mark::Puddle: {
        shapes.setTint(
            context.color(fields["tint"], kind == Mark::Puddle ? Color::fromHex(0x6F7A80) : Color::fromHex(0x9A8F80)));
        // Nine corners round an ellipse, each pulled in by up to a quarter, so the blot looks
        // uneven yet never leaves its "size". A stain and a puddle differ in colour and surface
        // alone.
        std::vector<Vec3> blot;
        core::Random random{context.seed};
        for (int corner = 0; corner < 9; ++corner) {
            const float angle = 2 * core::kPi * static_cast<float>(corner) / 9;
            const float reach = random.range(0.75f, 1.0f);
            blot.push_back({std::cos(angle) * size.x * 0.5f * reach, kLift, std::sin(angle) * size.y * 0.5f * reach});
        }
        shapes.face(blot, core::kUp, kind == Mark::Puddle ? Surface::Plain : Surface::Paving);
        break;
    }
    }
}

// banner: cloth hung from a rod on a wall or a line, its point downward. "size" [width, height] (1, 2.5), "height"
// of its top (5), "tint". Both faces carry the same trim and emblem, so it reads as cloth from either side and never
// as a hole in the wall behind it.
void banner(PieceContext& context) {
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const Vec2 size = fields["size"].valueOr(Vec2{1, 2.5f});
    const float top = fields["height"].valueOr(5.0f);
    const Color tint = context.color(fields["tint"], Color::fromHex(0x2E7FC1));
    const Color trim = shade(tint, 1.45f);
    constexpr float kCloth = 0.03f;
    const float half = size.x * 0.5f;
    // The point is part of the banner's height, not added to it, and is limited by both sides so
    // that neither a wide nor a short banner gets too long a one. For 1 by 2.5 with its top at 5
    // it is 0.45: the straight cloth ends at 2.95 and the tip is at 2.5.
    const float point = std::min(size.x * 0.45f, size.y * 0.3f);
    const float hem = top - size.y + point;
    shapes.setTint(tint);
    // The straight part is a thin box; the point below it is drawn as a triangle on each face.
    shapes.box({0, (top + hem) * 0.5f, 0}, {size.x, top - hem, kCloth}, Surface::Plain, Solidity::Hollow, kBottom);
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * kCloth * 0.5f;
        // The trim lies 12 mm off the cloth, away from it on either side, so that it isn't lost in
        // the cloth's own face.
        const float lift = side * 0.012f;
        const auto flat = [&](std::initializer_list<Vec2> outline) {
            std::vector<Vec3> corners;
            for (const Vec2& corner : outline)
                corners.push_back({corner.x, corner.y, z + lift});
            shapes.face(corners, {0, 0, side}, Surface::Plain);
        };
        // The trim of the first side has changed the tint, so the cloth's colour is set again for
        // the second.
        shapes.setTint(tint);
        shapes.face(std::array{Vec3{-half, hem, z}, Vec3{half, hem, z}, Vec3{0, hem - point, z}}, {0, 0, side},
                    Surface::Plain);
        shapes.setTint(trim);
        const float edge = size.x * 0.09f;
        const float inset = size.x * 0.1f;
        // The left edges of the two upright strips. The right one is set back by its own width as
        // well, so both stand the same distance from the cloth's sides: -0.4 to -0.31 and 0.31 to
        // 0.4 on a banner 1 m wide.
        for (const float x : {-half + inset, half - inset - edge})
            flat({{x, hem}, {x + edge, hem}, {x + edge, top - 0.12f}, {x, top - 0.12f}});
        const float band = top - size.y * 0.16f;
        flat({{-half + inset, band - edge}, {half - inset, band - edge}, {half - inset, band}, {-half + inset, band}});
        // The emblem is a diamond halfway between the underside of the cross strip and the hem. In
        // the same example these are at 4.51 and 2.95, so its middle is at 3.73.
        const float centre = (band - edge + hem) * 0.5f;
        const float reach = size.x * 0.22f;
        flat({{0, centre - reach * 1.4f}, {reach, centre}, {0, centre + reach * 1.4f}, {-reach, centre}});
    }
    shapes.setTint(kDarkMetal);
    shapes.box({0, top + 0.03f, 0}, {size.x + 0.16f, 0.06f, 0.06f}, Surface::Plain, Solidity::Hollow);
}

// bench: a park bench of planks on iron legs, facing +z.
void bench(PieceContext& context) {
    ShapeWriter& shapes = context.shapes;
    shapes.setTint(kDarkMetal);
    for (const float x : {-0.7f, 0.7f})
        shapes.box({x, 0.22f, 0}, {0.06f, 0.44f, 0.45f}, Surface::Plain, Solidity::Hollow, kBottom);
    shapes.setTint(context.color(context.fields["tint"], kWood));
    shapes.box({0, 0.46f, 0}, {1.7f, 0.06f, 0.45f}, Surface::Planks, Solidity::Hollow);
    shapes.box({0, 0.8f, -0.22f}, {1.7f, 0.35f, 0.05f}, Surface::Planks, Solidity::Hollow);
    // One box stands for legs, seat and back together, so the space over the seat is blocked up to
    // 0.9 and nobody can stand on the planks.
    shapes.solid({0, 0.45f, 0}, {1.7f, 0.9f, 0.5f});
}

// sign: a board on a tall post that turns its face to whoever looks at it, as a shop's or a hotel's sign does by a
// road. "height" of the post's top (4.2), "size" the board's width (1.8), "tint" its face, "accent" its rim and its
// word, "text" the word.
void sign(PieceContext& context) {
    // Writes the post alone. The board must turn, so it can't be part of these fixed shapes and
    // goes out as a feature, with its colours and word.
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    const float height = fields["height"].valueOr(4.2f);
    const float width = fields["size"].valueOr(1.8f);
    const Color accent = context.color(fields["accent"], Color::fromHex(0xF2EEE6));
    shapes.setTint(kDarkMetal);
    shapes.lathe({0, 0, 0}, std::array{Vec2{0.16f, 0}, Vec2{0.12f, 0.4f}, Vec2{0.07f, 0.5f}, Vec2{0.07f, height}}, 6,
                 Surface::Plain);
    shapes.solid({0, height * 0.5f, 0}, {0.2f, height, 0.2f});
    context.features.push_back({.kind = Feature::Kind::Billboard,
                                .position = shapes.toWorld({0, height, 0}),
                                .yaw = shapes.yaw(),
                                .size = width,
                                .tint = context.color(fields["tint"], Color::fromHex(0xF2EEE6)),
                                .accent = accent,
                                .text = fields["text"].valueOr(std::string{})});
}

// pool: a round tank of water under a deck that breaks away ring by ring, for the course's footing drill or a frozen
// tank in the snow. "radius" (2.5), "rings" (3), "height" of the deck (0.8), "depth" of the water below the deck
// (0.3), "surface" of the deck (planks), "tint" of the deck, "rimTint" of the tank.
void pool(PieceContext& context) {
    // Writes the tank, its floor and the water, which stay as they are. The deck is passed on as a
    // feature, since its pieces move.
    const Data& fields = context.fields;
    ShapeWriter& shapes = context.shapes;
    constexpr int kSides = 16;
    constexpr float kRim = 0.3f;
    const float radius = fields["radius"].valueOr(2.5f);
    const float deck = fields["height"].valueOr(0.8f);
    const float depth = fields["depth"].valueOr(0.3f);
    // The rim stands 5 cm above the deck, so the deck lies inside the tank and not on its edge.
    const float rimHeight = deck + 0.05f;
    shapes.setTint(context.color(fields["rimTint"], Color::fromHex(0xB9B4AA)));
    // One side of the sixteen-sided rim plus 2 cm of overlap at the corners, as for the fountain:
    // about 1.01 for a radius of 2.5.
    const float side = 2 * radius * std::tan(core::kPi / kSides) + 0.02f;
    for (int index = 0; index < kSides; ++index) {
        const core::Quat turn = core::fromEuler({0, 360.0f * static_cast<float>(index) / kSides, 0});
        shapes.box(turn * Vec3{0, rimHeight * 0.5f, radius - kRim * 0.5f}, {side, rimHeight, kRim}, Surface::Paving,
                   Solidity::Solid, kBottom, turn);
    }
    // The rim's inner side. The floor, the water and the deck's size all take it, so a thicker rim
    // narrows them together.
    const float inner = radius - kRim;
    const auto disc = [&](float y) {
        std::vector<Vec3> corners;
        for (int index = 0; index < kSides; ++index) {
            const float angle = 2 * core::kPi * static_cast<float>(index) / kSides + core::kPi / kSides;
            corners.push_back({std::cos(angle) * inner, y, std::sin(angle) * inner});
        }
        return corners;
    };
    // A dark floor gives the water its depth.
    shapes.setTint(Color::fromHex(0x2F4A52));
    shapes.face(disc(0.02f), core::kUp, Surface::Plain);
    shapes.setTint(Color::fromHex(0x3F8FB0, 0.8f));
    // The water is measured down from the deck, not up from the floor: 0.8 - 0.3 puts it at 0.5.
    // `addBreakingGround` works out the same level from the feature's place and `depth`, so the
    // two must keep agreeing for loose pieces to float on the drawn surface.
    shapes.face(disc(deck - depth), core::kUp, Surface::Water);
    context.features.push_back({.kind = Feature::Kind::BreakingGround,
                                .position = shapes.toWorld({0, deck, 0}),
                                .yaw = shapes.yaw(),
                                .size = inner,
                                .tint = context.color(fields["tint"], Color::fromHex(0xB08A5E)),
                                .surface = fields["surface"].valueOr(Surface::Planks),
                                .rings = std::clamp(fields["rings"].valueOr(3), 1, 5),
                                .depth = depth});
}

} // namespace

// The one way out of this file for the functions above: a piece that isn't listed can't be found
// by name. The size is written out, so a new row needs a larger number here and in the
// declaration. Flat marks and banners go to the decal layer, the rest to the world. A name must
// not repeat a building's, which `findPiece` would meet first.
const std::array<PieceKind, 16>& propPieces() {
    static const std::array<PieceKind, 16> kinds{{{"stall", Layer::World, stall},
                                                  {"vehicle", Layer::World, vehicle},
                                                  {"tree", Layer::World, tree},
                                                  {"barrels", Layer::World, barrels},
                                                  {"crates", Layer::World, crates},
                                                  {"container", Layer::World, container},
                                                  {"fence", Layer::World, fence},
                                                  {"fountain", Layer::World, fountain},
                                                  {"lamp", Layer::World, lamp},
                                                  {"target", Layer::World, target},
                                                  {"bench", Layer::World, bench},
                                                  {"sign", Layer::World, sign},
                                                  {"pool", Layer::World, pool},
                                                  {"skyline", Layer::World, skyline},
                                                  {"mark", Layer::Decals, mark},
                                                  {"banner", Layer::Decals, banner}}};
    return kinds;
}

} // namespace level
