/*
 * Hands the graphics system this component's list when enabled, and an empty list when disabled.
 */
#include "platform/level/MapOccluders.h"

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"

namespace level {

void MapOccluders::onEnable() { world().system<render::Graphics>().setOccluders(occluders); }

void MapOccluders::onDisable() { world().system<render::Graphics>().setOccluders({}); }

} // namespace level
