/*
 * Writes a menu model's kill count in the first-person tracker's format, and does nothing without
 * a text object carrying a text mesh.
 */
#include "weapons/HighPolyWeaponVisualKillTrackController.h"

#include "platform/render/TextMesh.h"
#include "platform/scene/Object.h"
#include "weapons/KillTrackAttachableController.h"

namespace weapons {

void HighPolyWeaponVisualKillTrackController::setKillsText(int kills) {
    if (auto* text = killTrackText ? killTrackText->get<render::TextMesh>() : nullptr)
        text->text = KillTrackAttachableController::killsText(kills);
}

} // namespace weapons
