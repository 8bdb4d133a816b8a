#pragma once

#include "platform/render/Image.h"

namespace render {

// Scales pictures to another size, stretching them where the shape differs.
class TextureResizer {
public:
    // Each new pixel is the bilinear mix of the four source pixels around its centre, edges repeated. An empty source
    // or size gives an empty image.
    static Image bilinear(const Image& source, core::IVec2 size);
};

} // namespace render
