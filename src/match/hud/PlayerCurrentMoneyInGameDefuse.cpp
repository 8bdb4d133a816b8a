/*
 * A routine looks up the player's record once, and the update then writes its balance each frame.
 */
#include "match/hud/PlayerCurrentMoneyInGameDefuse.h"

#include "match/AI_DataClass_Component.h"
#include "match/GlobalFindObjects.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace match {

void PlayerCurrentMoneyInGameDefuse::onStart() { startRoutine(findPlayer()); }

scene::Routine PlayerCurrentMoneyInGameDefuse::findPlayer() {
    // The player may register after this starts, so the lookup waits instead of reading an empty
    // handle.
    co_await scene::until([] { return static_cast<bool>(GlobalFindObjects::playerGameObjectInst); });
    playerInst = GlobalFindObjects::playerGameObjectInst;
    AI_DataClass_ComponentInst = playerInst->get<AI_DataClass_Component>();
}

void PlayerCurrentMoneyInGameDefuse::onUpdate() {
    // Until the routine has finished, the handle is empty and the text stays as it was.
    if (!AI_DataClass_ComponentInst || !playerMoneyTxtField) return;
    playerMoneyTxtField->setText(fmt::format("${}", AI_DataClass_ComponentInst->ai_Data->currentMoney()));
}

} // namespace match
