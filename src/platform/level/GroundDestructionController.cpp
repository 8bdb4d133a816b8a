/*
 * Breaks outlines up from the back of the list to the front using two kinds of routine: one waits
 * between outlines and starts another for each, which loosens that outline's pieces one by one. A
 * rigid body on a piece marks it as already loose.
 */
#include "platform/level/GroundDestructionController.h"

#include "platform/level/FloatingObjectOnWater.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace level {
namespace {

bool isLooseOrGone(const scene::Object* piece) { return !piece || piece->get<physics::RigidBody>() != nullptr; }

} // namespace

void GroundDestructionController::onStart() {
    // An empty list gives -1, so no routine starts.
    outlineToDestruct = static_cast<int>(groundOutlinesList.size()) - 1;
    if (outlineToDestruct >= 0) startRoutine(destruction());
}

scene::Routine GroundDestructionController::destruction() {
    while (outlineToDestruct >= 0) {
        co_await scene::seconds(kSecondsBetweenOutlines);
        groundPiecesToDestruct.clear();
        if (scene::Object* outline = groundOutlinesList[static_cast<std::size_t>(outlineToDestruct)].get()) {
            for (scene::Object* piece : outline->children()) {
                if (!isLooseOrGone(piece)) groundPiecesToDestruct.emplace_back(piece);
            }
        }
        // The routine gets its own copy of the list, because an outline of more than 150 pieces is
        // still breaking when the member is cleared for the next.
        startRoutine(shatter(groundPiecesToDestruct));
        --outlineToDestruct;
    }
    outlineToDestruct = 0;
}

scene::Routine GroundDestructionController::shatter(std::vector<core::Handle<scene::Object>> pieces) {
    for (const core::Handle<scene::Object>& handle : pieces) {
        scene::Object* piece = handle.get();
        // Tested again here, since a piece may have gone or come loose during the waits.
        if (isLooseOrGone(piece)) continue;
        if (auto* mesh = piece->get<render::MeshRenderer>()) mesh->setStatic(false);
        piece->add<physics::RigidBody>();
        piece->addConfigured<FloatingObjectOnWater>(
            [this](FloatingObjectOnWater& floating) { floating.waterLevel = waterLevel; });
        co_await scene::seconds(kSecondsBetweenPieces);
    }
}

} // namespace level
