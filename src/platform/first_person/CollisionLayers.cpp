/*
 * Finds a layer's number by scanning the names table for an exact, case-sensitive match.
 */
#include "platform/first_person/CollisionLayers.h"

namespace first_person {

int CollisionLayers::named(std::string_view name) {
    for (int layer = 0; layer < scene::kLayerCount; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

} // namespace first_person
