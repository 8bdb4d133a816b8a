/*
 * Copies the name once, at start, so a later rename does not reach the record.
 */
#include "match/props/SetPlayerName.h"

#include "match/AI_DataClass_Component.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace match {

void SetPlayerName::onStart() {
    if (auto* record = object().get<AI_DataClass_Component>())
        record->ai_Data->ai_Name = state::GlobalVars.playerName.get();
}

} // namespace match
