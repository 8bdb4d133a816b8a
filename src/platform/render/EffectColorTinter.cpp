/*
 * Recolours an effect at the moment of the call, walking its object and those below it, inactive
 * ones included. Parts added later keep their own colour until the next call.
 */
#include "platform/render/EffectColorTinter.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace render {

void EffectColorTinter::setColor(core::Color tint) {
    // Assigning the field directly changes no part; only this method reaches them.
    color = tint;
    object().walk(scene::Inactive::Include, [&](scene::Object& part) {
        if (auto* particles = part.get<ParticleSystem>()) {
            particles->startColor = tint.withAlpha(particles->startColor.a);
            particles->endColor = tint.withAlpha(particles->endColor.a);
        }
        if (auto* renderer = part.get<MeshRenderer>();
            renderer && renderer->sharedMaterial() && renderer->sharedMaterial()->shading == Shading::Unlit) {
            Material& material = renderer->material();
            material.color = tint.withAlpha(material.color.a);
        }
        return true;
    });
}

} // namespace render
