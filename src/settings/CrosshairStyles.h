#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "state/GlobalVars.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

// The crosshair's style catalogue and the one rule that lays a crosshair out, shared by the editor's preview and the
// match's crosshair. A style has up to ten elements; each element is a small shape placed in canvas units from the
// screen's centre. The player's adjustments widen, lengthen and spread the elements on top of the style.
namespace settings {

enum class CrosshairElement { Up, Left, Right, Down, UpRight, UpLeft, DownRight, DownLeft, Center, DynamicCenter };
inline constexpr std::size_t kCrosshairElementCount = 10;

// What an element is drawn as: a bar (its length along y before rotation), a dot or a ring.
enum class CrosshairShape { Bar, Dot, Ring };

struct CrosshairPiece {
    CrosshairShape shape = CrosshairShape::Bar;
    core::Vec2 position;    // Canvas units from the centre.
    float rotation = 0;     // Degrees, counter-clockwise.
    core::Vec2 scale{1, 1}; // Of the shape's base extent.
};

struct CrosshairStyle {
    std::string_view name;
    std::array<std::optional<CrosshairPiece>, kCrosshairElementCount> pieces;

    const std::optional<CrosshairPiece>& piece(CrosshairElement element) const {
        return pieces[static_cast<std::size_t>(element)];
    }
    bool hasOuterElements() const;
};

// The player's crosshair as stored: a style index and the adjustments.
struct CrosshairSettings {
    int style = 0;
    bool dynamic = true;
    core::Color color{0.083f, 1, 0, 1};
    float centerWidth = 0, centerHeight = 0, outerWidth = 0, outerHeight = 0, gap = 0;

    static CrosshairSettings fromStored(const state::BlackboardFields& vars);
    void store(state::BlackboardFields& vars) const;
};

// An element as drawn: where, turned how far, how large, in which colour.
struct PlacedPiece {
    CrosshairElement element;
    CrosshairShape shape;
    core::Vec2 position;
    float rotation;
    core::Vec2 extent; // Canvas units.
    core::Color color;
};

class CrosshairStyles {
public:
    static std::span<const CrosshairStyle> all();
    // A stored index outside the catalogue counts as the first style, which every catalogue has.
    static const CrosshairStyle& at(int index);
    static int validIndex(int index);

    // Base extents of the shapes at scale 1, canvas units.
    static core::Vec2 baseExtent(CrosshairShape shape);

    // The elements of the settings' style that exist, laid out in element order: position plus the gap along each
    // element's outward axes, scale plus the outer or centre additions, never below nothing.
    static std::vector<PlacedPiece> layout(const CrosshairSettings& settings);
};

} // namespace settings
