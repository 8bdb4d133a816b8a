#pragma once

#include "platform/model/ModelFile.h"
#include "platform/model/ModelMesh.h"

// Turns a read model into meshes. Pure: the same description always gives the same meshes.
//
// Normals are smooth along an outline where it bends by less than `kSmoothAngle` and hard where it bends more, and
// always hard where a bevel meets a face, so the bevels catch the light as edges do.
namespace model {

inline constexpr float kSmoothAngle = 40; // Degrees.

ModelMesh meshModel(const ModelDescription& description);

// One shape alone, in its part's space, without texture coordinates.
render::MeshData meshShape(const Shape& shape);

} // namespace model
