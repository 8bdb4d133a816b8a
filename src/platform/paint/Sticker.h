#pragma once

#include "platform/core/Color.h"
#include "platform/core/Data.h"
#include "platform/core/Math.h"
#include "platform/render/Image.h"

#include <optional>
#include <string>
#include <vector>

// Stickers are vector emblems: a stack of flat shapes in a unit square (x right, y down), with die-cut borders
// around their outline and a transparent background.
namespace paint {

struct StickerShape {
    enum class Kind { Circle, Ellipse, Ring, Box, Polygon, Star, Line };
    Kind kind = Kind::Circle;
    core::Color color;
    bool cut = false; // Clears what lies below instead of painting.
    core::Vec2 centre;
    core::Vec2 size;              // Ellipse radii; box size.
    float radius = 0;             // Circle, ring, star's outer radius; box's corner rounding.
    float width = 0;              // Ring and line thickness; star's inner radius.
    float turn = 0;               // Degrees, for boxes and stars.
    int points = 5;               // Star points.
    std::vector<core::Vec2> path; // Polygon corners; line points.
};

struct StickerBorder {
    core::Color color;
    float width = 0; // Beyond the shapes, in the unit square.
};

struct StickerDesign {
    std::string name;
    std::vector<StickerBorder> borders; // Widest first.
    std::vector<StickerShape> shapes;   // Painted in order.
    bool gloss = false;                 // A soft highlight over the top half.
};

inline constexpr int kStickerSize = 256;

std::optional<StickerDesign> readSticker(const core::Data& data);

// Fills the whole image, which keeps its size.
void paintSticker(const StickerDesign& design, render::Image& image);

// The texture resource path of a sticker design, such as "Textures/Stickers/Skull".
std::string stickerPath(std::string_view name);

} // namespace paint
