#pragma once

#include "platform/scene/Object.h"

#include <string_view>

// A stylised picture of a map, painted from flat and vector shapes over the whole object: a downtown skyline for
// "District", domes and arches in the sun for "Morocco", containers and firs in snow for "SnowYard", and a range of
// targets for "TrainingMap".
namespace scenes::main_menu {

void mapPicture(scene::Object& area, std::string_view map);

} // namespace scenes::main_menu
