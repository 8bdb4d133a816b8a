#pragma once

#include "platform/character/Skeleton.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>

namespace core {
class Data;
}

// One side's soldier as one skinned mesh over the shared skeleton, read from assets/characters/<side>.json:
//
//     {"name": "Team1", "skeleton": "characters/Skeleton.json",
//      "colors": {"cloth": "#5B6E82", "skin": "#C89A78"},
//      "pieces": [
//          {"name": "thigh", "mirror": true, "color": "cloth", "bones": ["Hips", "RightUpLeg", "RightLeg"],
//           "loft": [[0.1, 0.98, 0, 0.09, 0.09], [0.1, 0.52, 0.02, 0.06, 0.06, 0.05]], "segments": 10},
//          {"name": "pouch", "color": "#3A4654", "bone": "Spine1", "shape": "box", "size": [0.08, 0.12, 0.05],
//           "chamfer": 0.01, "at": [0.06, 1.2, 0.14], "turn": [0, 0, 0]}]}
//
// A loft is a tube through cross-sections, each [x, y, z, half width, half depth in front, half depth behind]
// (behind defaults to in front); the width lies along "across" (default x) and the depth along "depth" (default z),
// both squared to the tube. A section of no width closes the tube to a point. "round" shapes the sections: 2 is an
// ellipse, more is boxier. Other pieces are the weapon mesher's shapes ("profile", "lathe", "box"), placed in model
// space by "at" and "turn". A piece follows one "bone" rigidly, or its vertices are shared smoothly among "bones"
// by their distance to each. "mirror" adds the piece's twin across x = 0, with Left and Right bones swapped.
namespace character {

struct CharacterModel {
    std::string name;
    const Skeleton* skeleton = nullptr;

    // In model space, in the rest pose. The skin's bone indices count in `skeleton->skinned()`.
    render::MeshData mesh;
    std::vector<render::SkinWeights> skin;
    // The same soldier for the distance: each loft and lathe goes round in two thirds of its segments, and boxes
    // have sharp edges, which a soldier a few dozen pixels tall shows no differently.
    render::MeshData farMesh;
    std::vector<render::SkinWeights> farSkin;

    int triangleCount() const { return static_cast<int>(mesh.indices.size() / 3); }

    // Read and meshed once per side; null, with the fault logged, for a faulty file.
    static std::shared_ptr<const CharacterModel> load(std::string_view side);
};

std::optional<CharacterModel> readCharacter(const core::Data& data);

// The file of a side's soldier, by the side's name.
std::string characterPath(std::string_view side);

} // namespace character
