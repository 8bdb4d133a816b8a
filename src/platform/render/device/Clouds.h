#pragma once

#include "platform/render/Texture.h"

namespace render::device {

// A tiling field of soft cloud shapes, 0 between clouds and 1 at their thickest, painted in code from a fixed seed.
TexturePtr makeCloudTexture();

// A tiling pattern of two greys, the stand-in picture of the fill measurement and of the warm-up draws.
TexturePtr makeCheckerTexture();

} // namespace render::device
