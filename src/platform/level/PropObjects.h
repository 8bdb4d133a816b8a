#pragma once

#include "platform/level/MapGeometry.h"
#include "platform/render/Material.h"
#include "platform/scene/Object.h"

#include <array>

// The props of a map that move, each built as objects of its own beside the map's merged meshes: a sign that turns to
// the viewer, and ground that breaks away into water. World space, metres.
namespace level {

// One material for each surface, as the map's meshes share them.
using SurfaceMaterials = std::array<render::MaterialPtr, kSurfaceCount>;

// A board on its post's top that turns its face to the main camera (FacingCamera), with its word on both faces' front.
// One mesh and one text: two draws where it is seen.
void addBillboard(scene::Object& parent, const Feature& billboard, const SurfaceMaterials& materials);

// A round deck over water, cut into rings of pieces (the middle one whole), that a GroundDestructionController breaks
// away from the outside in. Until a piece comes loose it is an unmoving part of the map, drawn with the others of its
// surface. Pieces that drift against the tank's wall ("OutlineCollider") sink, and those that reach its floor
// ("BottomDestroyer") are gone.
void addBreakingGround(scene::Object& parent, const Feature& ground, const SurfaceMaterials& materials);

} // namespace level
