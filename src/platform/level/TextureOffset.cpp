/*
 * Sets the offset afresh from the clock at each update instead of adding to it, so no error builds
 * up.
 */
#include "platform/level/TextureOffset.h"

#include "platform/scene/Object.h"

namespace level {

void TextureOffset::onStart() {
    rend = object().get<render::Renderer>();
    if (rend) rend->material();
}

void TextureOffset::onUpdate() {
    if (!rend) return;
    rend->material().setTextureOffset(render::kMainTexture, {time().now() * scrollSpeed, 0});
}

} // namespace level
