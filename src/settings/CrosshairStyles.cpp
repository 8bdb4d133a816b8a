/*
 * Holds the fixed list of crosshair styles and turns a style plus the player's adjustments into
 * placed pieces. Stored values come in through fromStored, layout looks the style up and combines
 * it with the additions and the gap, and store writes the values back to the blackboard fields.
 * Style lookups go through validIndex, so a bad stored index ends at the first style instead of
 * reading outside the list. The catalogue is shared, constant state, built on first use.
 */
#include "settings/CrosshairStyles.h"

#include <algorithm>

namespace settings {

namespace {

using E = CrosshairElement;
using S = CrosshairShape;

// Distances of the outer elements from the centre and the spread of the diagonals, canvas units: close enough to
// read as one mark at the middle of the screen, far enough to leave the target between them.
constexpr float kNear = 14, kDiagonal = 11;

// An unrotated bar stands upright, 3 wide and 12 tall, which suits Up and Down; Left and Right
// pass 90 to lie flat.
constexpr CrosshairPiece bar(core::Vec2 at, float rotation = 0) { return {S::Bar, at, rotation, {1, 1}}; }
// Dots and rings sit at the centre and differ only in scale, which multiplies the base extent: a
// dot at 1.4 is 5.6 units across.
constexpr CrosshairPiece dot(core::Vec2 scale = {1, 1}) { return {S::Dot, {0, 0}, 0, scale}; }
constexpr CrosshairPiece ring(core::Vec2 scale = {1, 1}) { return {S::Ring, {0, 0}, 0, scale}; }

// Files each piece under its element's enum value. Elements not listed stay empty and are skipped
// by layout; if one were listed twice, the later piece would win. The name is only a view, so it
// must point at text that outlives the style, as the literals below do.
CrosshairStyle style(std::string_view name, std::initializer_list<std::pair<E, CrosshairPiece>> pieces) {
    CrosshairStyle made{name, {}};
    for (const auto& [element, piece] : pieces)
        made.pieces[static_cast<std::size_t>(element)] = piece;
    return made;
}

// The position in this list is the index that gets stored, so inserting or reordering styles would
// change what existing saves select; a new style belongs at the end. The first entry is also the
// fallback for invalid indices, so the list must never be empty.
const std::vector<CrosshairStyle>& catalogue() {
    static const std::vector<CrosshairStyle> styles{
        style("Classic", {{E::Up, bar({0, kNear})},
                          {E::Left, bar({-kNear, 0}, 90)},
                          {E::Right, bar({kNear, 0}, 90)},
                          {E::Down, bar({0, -kNear})},
                          {E::Center, dot()}}),
        style("Open cross", {{E::Up, bar({0, kNear})},
                             {E::Left, bar({-kNear, 0}, 90)},
                             {E::Right, bar({kNear, 0}, 90)},
                             {E::Down, bar({0, -kNear})}}),
        style("Dot", {{E::Center, dot({1.4f, 1.4f})}}),
        style("Circle", {{E::Center, dot({0.8f, 0.8f})}, {E::DynamicCenter, ring()}}),
        style("Diagonal", {{E::UpRight, bar({kDiagonal, kDiagonal}, -45)},
                           {E::UpLeft, bar({-kDiagonal, kDiagonal}, 45)},
                           {E::DownRight, bar({kDiagonal, -kDiagonal}, 45)},
                           {E::DownLeft, bar({-kDiagonal, -kDiagonal}, -45)},
                           {E::Center, dot()}}),
        style("Arrow", {{E::Left, bar({-kNear, 0}, 90)},
                        {E::Right, bar({kNear, 0}, 90)},
                        {E::Down, bar({0, -kNear})},
                        {E::Center, dot()}}),
        style("Star", {{E::Up, bar({0, kNear})},
                       {E::Left, bar({-kNear, 0}, 90)},
                       {E::Right, bar({kNear, 0}, 90)},
                       {E::Down, bar({0, -kNear})},
                       {E::UpRight, bar({kDiagonal, kDiagonal}, -45)},
                       {E::UpLeft, bar({-kDiagonal, kDiagonal}, 45)},
                       {E::DownRight, bar({kDiagonal, -kDiagonal}, 45)},
                       {E::DownLeft, bar({-kDiagonal, -kDiagonal}, -45)}}),
        style("Ring", {{E::DynamicCenter, ring({1.3f, 1.3f})}}),
    };
    return styles;
}

// The direction in which the gap pushes an element. Diagonals move by the full gap on both axes,
// so a gap of 5 shifts UpRight by (5, 5), about 7.1 units in a straight line. The two centre
// elements get zero and stay put.
core::Vec2 outward(E element) {
    switch (element) {
    case E::Up: return {0, 1};
    case E::Left: return {-1, 0};
    case E::Right: return {1, 0};
    case E::Down: return {0, -1};
    case E::UpRight: return {1, 1};
    case E::UpLeft: return {-1, 1};
    case E::DownRight: return {1, -1};
    case E::DownLeft: return {-1, -1};
    case E::Center:
    case E::DynamicCenter: return {0, 0};
    }
    return {0, 0};
}

} // namespace

// Looks at the entries before Center, which relies on the eight outer elements coming first in the
// enum. Classic gives true; Dot and Ring give false.
bool CrosshairStyle::hasOuterElements() const {
    return std::any_of(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(E::Center),
                       [](const auto& piece) { return piece.has_value(); });
}

// The values are matched to the members by position, so this order must follow the declaration of
// CrosshairSettings. Five floats in a row would swap without a compile error.
CrosshairSettings CrosshairSettings::fromStored(const state::BlackboardFields& vars) {
    return {CrosshairStyles::validIndex(vars.crosshairStyleChoosed),
            vars.isCrosshairDynamic,
            vars.crosshairColor,
            vars.crosshairCenterElementAddWidth,
            vars.crosshairCenterElementAddHeight,
            vars.crosshairElementsAddWidth,
            vars.crosshairElementsAddHeight,
            vars.crosshairElementsAddGap};
}

// Checks the style again, because the member can be set directly after loading. The other values
// are written unchanged, and saving the game is left to the caller.
void CrosshairSettings::store(state::BlackboardFields& vars) const {
    vars.crosshairColor = color;
    vars.crosshairStyleChoosed = CrosshairStyles::validIndex(style);
    vars.isCrosshairDynamic = dynamic;
    vars.crosshairCenterElementAddWidth = centerWidth;
    vars.crosshairCenterElementAddHeight = centerHeight;
    vars.crosshairElementsAddWidth = outerWidth;
    vars.crosshairElementsAddHeight = outerHeight;
    vars.crosshairElementsAddGap = gap;
}

std::span<const CrosshairStyle> CrosshairStyles::all() { return catalogue(); }

// With eight styles, 0 to 7 pass through, while -1 and 8 both become 0.
int CrosshairStyles::validIndex(int index) {
    return index >= 0 && index < static_cast<int>(catalogue().size()) ? index : 0;
}

// The reference points into the static catalogue, so callers may keep it while the program runs.
const CrosshairStyle& CrosshairStyles::at(int index) {
    return catalogue()[static_cast<std::size_t>(validIndex(index))];
}

core::Vec2 CrosshairStyles::baseExtent(CrosshairShape shape) {
    switch (shape) {
    case S::Bar: return {3, 12};
    case S::Dot: return {4, 4};
    case S::Ring: return {28, 28};
    }
    return {0, 0};
}

// Worked example: Classic with gap 5 and outerHeight 0.5 moves the Up bar from (0, 14) to (0, 19)
// and scales it by (1, 1.5), giving an extent of 3 by 18.
std::vector<PlacedPiece> CrosshairStyles::layout(const CrosshairSettings& settings) {
    const CrosshairStyle& chosen = at(settings.style);
    std::vector<PlacedPiece> placed;
    for (std::size_t i = 0; i < kCrosshairElementCount; ++i) {
        const std::optional<CrosshairPiece>& piece = chosen.pieces[i];
        if (!piece) continue;
        const auto element = static_cast<E>(i);
        // Both centre elements take the centre additions, so in Circle the dot and the ring around
        // it grow together.
        const bool centre = element == E::Center || element == E::DynamicCenter;
        const core::Vec2 added = centre ? core::Vec2{settings.centerWidth, settings.centerHeight}
                                        : core::Vec2{settings.outerWidth, settings.outerHeight};
        // The additions are in units of scale, not canvas units. Clamping keeps a large negative
        // one from giving a negative extent: scale 1 with -1.5 added becomes 0, and the piece
        // stays in the result with no size.
        const core::Vec2 scale = glm::max(piece->scale + added, core::Vec2{0, 0});
        placed.push_back({element, piece->shape, piece->position + outward(element) * settings.gap, piece->rotation,
                          baseExtent(piece->shape) * scale, settings.color});
    }
    return placed;
}

} // namespace settings
