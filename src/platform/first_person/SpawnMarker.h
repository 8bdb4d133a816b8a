#pragma once

#include "platform/scene/Behaviour.h"

#include <vector>

// A place where a player may appear: its object's position and rotation, and its tag, which the scene chooses, naming
// the side that uses it. Markers are kept in the order they were enabled.
namespace first_person {

class SpawnMarker : public scene::Behaviour {
public:
    // How much room a player needs there, in metres.
    float radius = 0.6f;

    static std::vector<SpawnMarker*> registered();

    // A random marker of the tag; with none of the tag, any marker, with a warning; null when there is none at all.
    static SpawnMarker* GetRandomSpawnPoint(std::string_view tag);

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace first_person
