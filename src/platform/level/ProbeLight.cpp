/*
 * Gives the renderer a callback into this object's probes, and clears it on disable because the
 * callback holds `this`.
 */
#include "platform/level/ProbeLight.h"

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"

namespace level {

void ProbeLight::onEnable() {
    world().system<render::Graphics>().setLightAtPoint([this](core::Vec3 point) { return probes.sample(point); });
}

void ProbeLight::onDisable() { world().system<render::Graphics>().setLightAtPoint({}); }

} // namespace level
