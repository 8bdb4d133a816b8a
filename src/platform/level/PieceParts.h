#pragma once

#include "platform/level/Pieces.h"

#include <vector>

// Shapes that several pieces share: runs of wall with openings, window and door frames, wheels and stripes.
namespace level::parts {

using core::Color;

inline constexpr Color kGlass = Color::fromHex(0x2C3A48);
inline constexpr Color kDarkMetal = Color::fromHex(0x3A3F45);
inline constexpr Color kWood = Color::fromHex(0x9A6B43);

// A place and a turn within a piece: x runs along, y up and z outwards.
struct Frame {
    Vec3 origin;
    core::Quat turn;

    Vec3 at(Vec3 local) const { return origin + turn * local; }
};

// A gap in a wall, from `sill` to `top`, centred `at` metres along it.
struct Opening {
    float at = 0;
    float width = 1;
    float sill = 0;
    float top = 2.2f;
};

struct WallLook {
    Surface surface = Surface::Plaster;
    Color wall = core::kWhite;
    Color trim = Color::fromHex(0xF2EEE6);
    bool frames = true; // Trim around the openings on the outer face.
};

// A wall along x from 0 to `length`, `thickness` thick and centred on z = 0, from `bottom` up by `height`.
void wallRun(ShapeWriter& shapes, const Frame& frame, float length, float bottom, float height, float thickness,
             std::vector<Opening> openings, const WallLook& look);

// A frame of trim round an opening on the face at z = `face`, standing out from it.
void openingFrame(ShapeWriter& shapes, const Frame& frame, const Opening& opening, float face, Color trim,
                  bool withSill);

// A shut window or door drawn on a face: a dark pane or a coloured leaf in a frame, with shutters if `shutters` is
// not clear.
void paintedWindow(ShapeWriter& shapes, const Frame& frame, const Opening& opening, float face, Color trim,
                   Color shutters);
void paintedDoor(ShapeWriter& shapes, const Frame& frame, const Opening& opening, float face, Color trim, Color leaf);

// A sloping awning over an opening, in stripes of its colour and white.
void awning(ShapeWriter& shapes, const Frame& frame, float at, float width, float height, float face, Color color);

// A wheel or pipe lying along x: an n-sided prism.
void prismAlongX(ShapeWriter& shapes, Vec3 centre, float radius, float length, int sides, Surface surface);

// Windows spread evenly along a run, kept clear of the openings already in it.
std::vector<float> windowPlaces(float length, float spacing, const std::vector<Opening>& clearOf);

// A tint a little lighter or darker, for trim and shade.
Color shade(Color color, float factor);

} // namespace level::parts
