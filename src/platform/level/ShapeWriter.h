#pragma once

#include "platform/level/MapGeometry.h"

#include <span>

namespace level {

// Which faces of a box are left out, where they would never be seen (a wall's ends inside another wall, a slab's
// underside on the ground).
enum BoxFace : unsigned { kNoFaces = 0, kLeft = 1, kRight = 2, kBottom = 4, kTop = 8, kBack = 16, kFront = 32 };

// Whether a shape also stands in the physics world.
enum class Solidity { Solid, Hollow };

// Writes the meshes and solids of one piece. Shapes are given in the piece's own frame (x right, y up, z forward,
// metres), which `place` puts into the map. Texture coordinates are projected from the world: walls from the side,
// floors and roofs from above, so textures run on across neighbouring shapes at one scale.
class ShapeWriter {
public:
    ShapeWriter(Piece& piece, std::vector<Solid>& solids) : piece_(piece), solids_(solids) {}

    // A mirrored writer turns every placement half round the map's centre, for the other side's half of a map.
    void place(Vec3 origin, float yawDegrees);
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }
    bool isMirrored() const { return mirrored_; }
    void setTint(core::Color tint) { tint_ = tint; }
    core::Color tint() const { return tint_; }

    // In the piece's frame.
    Vec3 toWorld(Vec3 local) const;
    float yaw() const { return yaw_; }

    // A solid box drawn on all its faces also hides what lies behind it from the renderer.
    void box(Vec3 centre, Vec3 size, Surface surface, Solidity solidity = Solidity::Solid, unsigned hidden = kNoFaces,
             core::Quat turn = {});

    // Only for the physics world, such as the map's edge.
    void solid(Vec3 centre, Vec3 size, core::Quat turn = {}, bool seeThrough = false);

    // For the physics world, and a hiding place for the renderer: the caller closes it on every side with surfaces.
    void enclosedSolid(Vec3 centre, Vec3 size);

    // A flat convex polygon; `outward` says which way it faces.
    void face(std::span<const Vec3> corners, Vec3 outward, Surface surface);

    // A turned shape about the upright axis through `base`: points of (radius, height) from the bottom up.
    void lathe(Vec3 base, std::span<const Vec2> outline, int segments, Surface surface);

    // A tapered prism standing on the ground: a bottom and a top rectangle, centred, for roofs and tree crowns.
    void frustum(Vec3 base, Vec2 bottom, Vec2 top, float height, Surface surface);

private:
    PieceMesh& meshFor(Surface surface);
    Vec3 toWorldDirection(Vec3 local) const;

    Piece& piece_;
    std::vector<Solid>& solids_;
    Vec3 origin_;
    float yaw_ = 0;
    core::Quat rotation_;
    core::Color tint_ = core::kWhite;
    bool mirrored_ = false;
};

} // namespace level
