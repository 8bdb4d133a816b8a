/*
 * Looks up the dresser when the tracker is shown and keeps it for the updates, which rewrite the
 * screen from it every frame. A changed count therefore shows at the next update, without any
 * event.
 */
#include "weapons/KillTrackAttachableController.h"

#include "platform/render/TextMesh.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"
#include "weapons/CreateVisualWeaponFromData.h"

namespace weapons {

// The width is a minimum: 1234567 keeps all seven digits.
std::string KillTrackAttachableController::killsText(int kills) { return fmt::format("{:06d}", kills); }

void KillTrackAttachableController::show(const std::string& text) {
    if (killTrackTextKills) killTrackTextKills->text = text;
}

void KillTrackAttachableController::onEnable() {
    CreateVisualWeaponFromData* dresser =
        WeaponHolderObject ? WeaponHolderObject->get<CreateVisualWeaponFromData>() : nullptr;
    CreateVisualWeaponFromDataInst = dresser;
    if (!dresser) return;
    // A weapon with no count leaves the text alone here; the first update writes its "ERROR".
    if (state::GlobalVars.isSinglePlayer) {
        show("******");
    } else if (const std::optional<int> kills = dresser->killsOfWeaponInHand(); dresser->isWeaponOwned && kills) {
        show(killsText(*kills));
    }
}

void KillTrackAttachableController::onUpdate() {
    const CreateVisualWeaponFromData* dresser = CreateVisualWeaponFromDataInst.get();
    if (!dresser) return;
    if (state::GlobalVars.isSinglePlayer) {
        show("******");
        return;
    }
    const std::optional<int> kills = dresser->killsOfWeaponInHand();
    show(dresser->isWeaponOwned && kills ? killsText(*kills) : "ERROR");
}

} // namespace weapons
