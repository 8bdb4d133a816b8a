#pragma once

#include "platform/render/MeshData.h"

namespace render {

// Simple solids built in code, centred on the origin, with outward faces and texture coordinates that run 0..1
// across each face (boxes) or around the solid (turned shapes). Sizes are in metres.
namespace shapes {

MeshData box(core::Vec3 size);

// A flat square in the x-z plane, facing up.
MeshData plane(core::Vec2 size);

// `segments` around, `rings` from pole to pole.
MeshData sphere(float radius, int segments = 16, int rings = 10);

// Upright along y, with caps.
MeshData cylinder(float radius, float height, int segments = 16);

// Moves and turns every vertex of `part` by the matrix and adds it to `into`.
void append(MeshData& into, const MeshData& part, const core::Mat4& placement);

} // namespace shapes

} // namespace render
