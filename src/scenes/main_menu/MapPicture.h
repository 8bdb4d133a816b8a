#pragma once

#include "platform/scene/Object.h"

#include <string_view>

// A map's picture over the whole object: the one the bake drew of the map (see level::mapPicture), or, where there is
// none, a stylised one painted from flat and vector shapes: a downtown skyline for
// "District", domes and arches in the sun for "Morocco", containers and firs in snow for "SnowYard", and a range of
// targets for "TrainingMap".
namespace scenes::main_menu {

void mapPicture(scene::Object& area, std::string_view map);

} // namespace scenes::main_menu
