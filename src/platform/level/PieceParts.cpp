/*
 * Builds walls, trim, windows, doors, awnings and prisms from the boxes and faces of a
 * ShapeWriter. Most parts are placed in a Frame, with x along the wall, y up and z out of its
 * face: frame.at places a point and frame.turn gives the direction. A part that changes the
 * writer's tint puts back the one it found, so a caller's colour survives the call. wallRun,
 * paintedWindow and paintedDoor share openingFrame for their trim. Boxes are solid in wallRun
 * alone; those of the decoration are hollow.
 */
#include "platform/level/PieceParts.h"

namespace level::parts {
namespace {

constexpr float kTrimWidth = 0.14f;
constexpr float kTrimDepth = 0.06f;

} // namespace

// A factor above 1 lightens, up to full brightness: 0.8 times 1.5 gives 1 and not 1.2. Alpha is
// left alone.
Color shade(Color color, float factor) {
    return {std::min(color.r * factor, 1.0f), std::min(color.g * factor, 1.0f), std::min(color.b * factor, 1.0f),
            color.a};
}

// Walks along the wall from opening to opening, which is why it sorts its own copy of them. For a
// wall 6 long and 3 high with an opening at 2, 1 wide, from 0.9 to 2.1, it writes 0 to 1.5 at full
// height, the parts below and above the opening from 1.5 to 2.5, and then 2.5 to 6.
void wallRun(ShapeWriter& shapes, const Frame& frame, float length, float bottom, float height, float thickness,
             std::vector<Opening> openings, const WallLook& look) {
    std::ranges::sort(openings, {}, &Opening::at);
    const Color tint = shapes.tint();
    shapes.setTint(look.wall);
    const auto piece = [&](float from, float to, float low, float high) {
        // Drops slivers under a centimetre and pieces with no extent, such as the part below a
        // door whose sill is 0.
        if (to - from < 0.01f || high - low < 0.01f) return;
        shapes.box(frame.at({(from + to) * 0.5f, bottom + (low + high) * 0.5f, 0}), {to - from, high - low, thickness},
                   look.surface, Solidity::Solid, kNoFaces, frame.turn);
    };
    float cursor = 0;
    for (const Opening& opening : openings) {
        // Starting no earlier than the cursor keeps overlapping openings from writing the same
        // stretch twice. With openings 1 wide at 2 and 2.5, the second starts at 2.5 and not at 2.
        const float from = std::clamp(opening.at - opening.width * 0.5f, cursor, length);
        const float to = std::clamp(opening.at + opening.width * 0.5f, from, length);
        piece(cursor, from, 0, height);
        piece(from, to, 0, std::min(opening.sill, height));
        piece(from, to, std::min(opening.top, height), height);
        cursor = to;
    }
    piece(cursor, length, 0, height);
    if (look.frames) {
        for (const Opening& opening : openings) {
            // A wall's openings are measured from its bottom, but openingFrame measures from the
            // frame's origin, so the bottom is added. The test for a sill uses the height before
            // that, so a door on an upper floor does not get one.
            const Opening raised{opening.at, opening.width, opening.sill + bottom, opening.top + bottom};
            openingFrame(shapes, frame, raised, thickness * 0.5f, look.trim, opening.sill > 0.1f);
        }
    }
    shapes.setTint(tint);
}

// `face` is the distance from the frame's plane to the wall's surface, and the trim stands out
// from there. The side posts lie wholly outside the opening: for one 1 wide at 2 they are centred
// at 1.43 and 2.57.
void openingFrame(ShapeWriter& shapes, const Frame& frame, const Opening& opening, float face, Color trim,
                  bool withSill) {
    const Color tint = shapes.tint();
    shapes.setTint(trim);
    const float z = face + kTrimDepth * 0.5f;
    const float height = opening.top - opening.sill;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = opening.at + side * (opening.width + kTrimWidth) * 0.5f;
        // The lintel covers its top and the sill or the ground its foot.
        shapes.box(frame.at({x, opening.sill + height * 0.5f, z}), {kTrimWidth, height, kTrimDepth}, Surface::Plain,
                   Solidity::Hollow, kBack | kTop | kBottom, frame.turn);
    }
    // The underside rests exactly on the opening's top. The lintel reaches 0.028 past the posts at
    // either end and stands a little further out than they do.
    shapes.box(frame.at({opening.at, opening.top + kTrimWidth * 0.6f, z}),
               {opening.width + kTrimWidth * 2.4f, kTrimWidth * 1.2f, kTrimDepth * 1.5f}, Surface::Plain,
               Solidity::Hollow, kBack, frame.turn);
    if (withSill) {
        shapes.box(frame.at({opening.at, opening.sill - 0.05f, face + 0.08f}),
                   {opening.width + kTrimWidth * 2.6f, 0.1f, 0.16f}, Surface::Plain, Solidity::Hollow, kBack,
                   frame.turn);
    }
    shapes.setTint(tint);
}

// For a wall that is not cut open: the glass is a single face laid on its surface. Shutters with
// an alpha of 0 mean none.
void paintedWindow(ShapeWriter& shapes, const Frame& frame, const Opening& opening, float face, Color trim,
                   Color shutters) {
    const Color tint = shapes.tint();
    shapes.setTint(kGlass);
    const float x0 = opening.at - opening.width * 0.5f;
    const float x1 = opening.at + opening.width * 0.5f;
    // A centimetre in front of the wall, as two faces in the same plane would flicker.
    const float z = face + 0.01f;
    const std::array corners{frame.at({x0, opening.sill, z}), frame.at({x1, opening.sill, z}),
                             frame.at({x1, opening.top, z}), frame.at({x0, opening.top, z})};
    shapes.face(corners, frame.turn * core::kForward, Surface::Plain);
    // A cross of glazing bars, too shallow for their sides to show: only their fronts are drawn.
    constexpr unsigned kOnlyTheFront = kBack | kLeft | kRight | kTop | kBottom;
    shapes.setTint(trim);
    shapes.box(frame.at({opening.at, (opening.sill + opening.top) * 0.5f, z + 0.02f}),
               {0.05f, opening.top - opening.sill, 0.04f}, Surface::Plain, Solidity::Hollow, kOnlyTheFront, frame.turn);
    shapes.box(frame.at({opening.at, opening.sill + (opening.top - opening.sill) * 0.6f, z + 0.02f}),
               {opening.width, 0.05f, 0.04f}, Surface::Plain, Solidity::Hollow, kOnlyTheFront, frame.turn);
    shapes.setTint(tint);
    openingFrame(shapes, frame, opening, face, trim, true);
    if (shutters.a > 0) {
        shapes.setTint(shutters);
        const float width = opening.width * 0.5f;
        for (const float side : {-1.0f, 1.0f}) {
            // Each shutter is half as wide as the opening and stands 0.02 clear of the side post.
            // For an opening 1 wide its centre is 0.5 + 0.14 + 0.25 + 0.02 = 0.91 from the middle.
            const float x = opening.at + side * (opening.width * 0.5f + kTrimWidth + width * 0.5f + 0.02f);
            // Too thin for their top and foot to show beside the frame.
            shapes.box(frame.at({x, (opening.sill + opening.top) * 0.5f, face + 0.04f}),
                       {width, opening.top - opening.sill, 0.06f}, Surface::Planks, Solidity::Hollow,
                       kBack | kTop | kBottom, frame.turn);
        }
        shapes.setTint(tint);
    }
}

void paintedDoor(ShapeWriter& shapes, const Frame& frame, const Opening& opening, float face, Color trim, Color leaf) {
    const Color tint = shapes.tint();
    shapes.setTint(leaf);
    // The leaf's front lies 0.045 from the wall, behind the trim's 0.06, so the door looks set
    // into its frame. The handle below starts at that same 0.045; move the two together.
    shapes.box(frame.at({opening.at, (opening.sill + opening.top) * 0.5f, face + 0.02f}),
               {opening.width, opening.top - opening.sill, 0.05f}, Surface::Planks, Solidity::Hollow, kBack,
               frame.turn);
    shapes.setTint(kDarkMetal);
    shapes.box(frame.at({opening.at + opening.width * 0.35f, opening.sill + 1.05f, face + 0.07f}),
               {0.06f, 0.06f, 0.05f}, Surface::Plain, Solidity::Hollow, kBack, frame.turn);
    shapes.setTint(tint);
    openingFrame(shapes, frame, opening, face, trim, false);
}

// `height` is where the cloth meets the wall. It falls 0.55 over a reach of 1.5, which gives a
// pitch of about 20 degrees and a sloping length of about 1.6.
void awning(ShapeWriter& shapes, const Frame& frame, float at, float width, float height, float face, Color color) {
    constexpr float kReach = 1.5f;
    constexpr float kDrop = 0.55f;
    constexpr float kStripe = 0.5f;
    const Color tint = shapes.tint();
    const float pitch = glm::degrees(std::atan2(kDrop, kReach));
    const float slope = std::sqrt(kReach * kReach + kDrop * kDrop);
    const core::Quat turn = frame.turn * core::fromEuler({pitch, 0, 0});
    // Rounds to whole stripes and stretches them to fill the width: 2.7 gives five stripes of
    // 0.54. The minimum of one keeps the division below valid for a narrow awning.
    const int stripes = std::max(1, core::truncateToInt(std::round(width / kStripe)));
    const float stripe = width / static_cast<float>(stripes);
    for (int index = 0; index < stripes; ++index) {
        shapes.setTint(index % 2 == 0 ? color : Color::fromHex(0xF4EFE6));
        const float x = at - width * 0.5f + stripe * (static_cast<float>(index) + 0.5f);
        shapes.box(frame.at({x, height - kDrop * 0.5f, face + kReach * 0.5f}), {stripe, 0.05f, slope}, Surface::Plain,
                   Solidity::Hollow, kNoFaces, turn);
    }
    // The valance hangs from the front edge.
    shapes.setTint(color);
    shapes.box(frame.at({at, height - kDrop - 0.12f, face + kReach}), {width, 0.25f, 0.03f}, Surface::Plain,
               Solidity::Hollow, kNoFaces, frame.turn);
    shapes.setTint(tint);
}

// Takes its centre without a Frame and keeps the writer's current tint. It needs at least three
// sides. The half step in the angle puts the corners of a four-sided prism at 45, 135, 225 and 315
// degrees, so that it lies on a flat side.
void prismAlongX(ShapeWriter& shapes, Vec3 centre, float radius, float length, int sides, Surface surface) {
    std::vector<Vec3> left;
    std::vector<Vec3> right;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * core::kPi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        const Vec3 around{0, std::sin(angle) * radius, std::cos(angle) * radius};
        left.push_back(centre + around - Vec3{length * 0.5f, 0, 0});
        right.push_back(centre + around + Vec3{length * 0.5f, 0, 0});
    }
    shapes.face(left, {-1, 0, 0}, surface);
    shapes.face(right, {1, 0, 0}, surface);
    for (int side = 0; side < sides; ++side) {
        const auto a = static_cast<std::size_t>(side);
        const auto b = static_cast<std::size_t>((side + 1) % sides);
        // From the axis to the middle of the edge, both at the left end, which is square to the
        // side's face.
        const Vec3 outward = glm::normalize((left[a] + left[b]) * 0.5f - (centre - Vec3{length * 0.5f, 0, 0}));
        shapes.face(std::array{left[a], right[a], right[b], left[b]}, outward, surface);
    }
}

// Spreads as many windows as fit at about `spacing`, after a metre is set aside for the ends. A
// length of 10 with a spacing of 3 gives three, at 1.67, 5 and 8.33. A wall shorter than the
// spacing plus a metre gets none, and the division by the count is not reached.
std::vector<float> windowPlaces(float length, float spacing, const std::vector<Opening>& clearOf) {
    std::vector<float> places;
    const int count = core::truncateToInt(std::floor((length - 1.0f) / spacing));
    for (int index = 0; index < count; ++index) {
        const float at = length * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
        // An opening 1 wide at 5 rules out centres nearer than 1.6, so the middle window of that
        // example goes. The others keep their places and are not spread out again.
        const bool clear = std::ranges::none_of(
            clearOf, [&](const Opening& opening) { return std::abs(opening.at - at) < opening.width * 0.5f + 1.1f; });
        if (clear) places.push_back(at);
    }
    return places;
}

} // namespace level::parts
