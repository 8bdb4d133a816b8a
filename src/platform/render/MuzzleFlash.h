#pragma once

#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

// The flash of a shot at a gun's muzzle, for a mesh renderer on the muzzle point: a star of flame seen end on, and two
// crossed tongues of flame along the barrel, so that it reads as fire from the front, the side and over the shoulder.
// The muzzle point looks along +z. The picture is painted in code on first use: a white-hot core going to yellow and
// orange at the tips, with petals of uneven length, so that turning the flash about the barrel at each shot makes each
// flash look different.
namespace render {

// `length` is the reach of the tongues along the barrel, in metres; the star is about half as wide.
MeshData muzzleFlashMesh(float length);

// Drawn additively and unlit, from both sides; one material shared by every flash.
std::shared_ptr<Material> muzzleFlashMaterial();

} // namespace render
