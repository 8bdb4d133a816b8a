#pragma once

namespace scene {
class Registry;
}

// The playable map scenes: each map's own scene with the match on it. A map whose scene brings no navigation mesh
// gets one built from its colliders while it loads, and its spawn markers become places where the player appears,
// facing the way the map gives them.
namespace scenes::match {

// Registers over the map scenes of the same names, so it comes after them.
void registerMatchMaps(scene::Registry& registry);

} // namespace scenes::match
