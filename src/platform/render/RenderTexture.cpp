/*
 * Creates the texture with a callback that leaves its image untouched.
 */
#include "platform/render/RenderTexture.h"

namespace render {

RenderTexture::RenderTexture(core::IVec2 size)
    : size_(size), texture_(std::make_shared<Texture>(size, [](Image&) {})) {}

} // namespace render
