/*
 * Turns the object's pose into one quad around its position: a scale of 2 reaches 1 to each side.
 */
#include "platform/render/Decal.h"

namespace render {

void Decal::build(EffectGeometry& geometry, const EffectView& view) {
    const scene::Object& placed = object();
    const core::Vec3 at = placed.position();
    const core::Vec3 right = placed.right() * (placed.scale().x * 0.5f);
    const core::Vec3 up = placed.up() * (placed.scale().y * 0.5f);
    const Pixel tint = Pixel::from(color);
    // The final true asks for the depth offset, which also sorts decals before effects without it.
    geometry.begin(texture, blend, glm::distance(view.position, at), true);
    geometry.quad({at - right - up, {0, 1}, tint}, {at - right + up, {0, 0}, tint}, {at + right + up, {1, 0}, tint},
                  {at + right - up, {1, 1}, tint});
}

} // namespace render
