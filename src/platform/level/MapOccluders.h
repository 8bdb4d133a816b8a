#pragma once

#include "platform/render/OcclusionBuffer.h"
#include "platform/scene/Behaviour.h"

#include <vector>

// Lends the renderer the closed bodies of a map's buildings while the map stands, so that a frame leaves out the
// streets and houses they hide. It sits on the map's root; when the map goes, the renderer hides nothing any more.
namespace level {

class MapOccluders : public scene::Behaviour {
public:
    std::vector<render::Occluder> occluders;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace level
