#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace scene {
class Object;
}

// Ground that breaks away ring by ring into water: every 15 s the next outline, from the last of the list to the
// first, breaks up, its pieces (the outline's children) coming loose one every 0.1 s to float (see
// FloatingObjectOnWater). Ground that is already broken stays as it is: a piece that is loose already or gone is
// skipped, and once the first outline has broken the routine ends. A piece leaves the map's merged meshes as it comes
// loose, since from then on it moves.
namespace level {

class GroundDestructionController : public scene::Behaviour {
public:
    static constexpr float kSecondsBetweenOutlines = 15;
    static constexpr float kSecondsBetweenPieces = 0.1f;

    std::vector<core::Handle<scene::Object>> groundOutlinesList;
    int outlineToDestruct = 0;
    std::vector<core::Handle<scene::Object>> groundPiecesToDestruct;
    // The water line that the loose pieces float on (see FloatingObjectOnWater), in metres.
    float waterLevel = -1;

protected:
    void onStart() override;

private:
    scene::Routine destruction();
    scene::Routine shatter(std::vector<core::Handle<scene::Object>> pieces);
};

} // namespace level
