/*
 * Waits for the `AIDead` message, then counts the body's time down in updates. The game mode
 * decides whether the record is handed back on the first of these or together with the body's
 * removal.
 */
#include "match/rounds/CleanUpAfterDeath_modified.h"

#include "match/spawn/GenericSpawnManager_modified.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace match {

void CleanUpAfterDeath_modified::answer(scene::Message& message) {
    message.on("AIDead", this, &CleanUpAfterDeath_modified::AIDead);
}

void CleanUpAfterDeath_modified::onUpdate() {
    if (!isDead) return;
    respawnTime -= time().delta();
    if (respawnTime <= 0) RemoveBody();
    if (state::GlobalVars.gameModeChoosed == "DefaultMatch" && !isSpawnManagerCalled) CallSpawnManager();
}

void CleanUpAfterDeath_modified::RemoveBody() {
    if (state::GlobalVars.gameModeChoosed == "DeathMatch" && !isSpawnManagerCalled) CallSpawnManager();
    object().destroy();
}

void CleanUpAfterDeath_modified::CallSpawnManager() {
    // Set before the checks, so a missing manager or record uses up the single attempt instead of
    // being retried each frame.
    isSpawnManagerCalled = true;
    auto* manager = GenericSpawnManager_modified::ofScene();
    if (!manager || !AI_Data) return;
    if (AI_Team == "Team1") manager->spawn_Team_1_Bot(AI_Data);
    if (AI_Team == "Team2") manager->spawn_Team_2_Bot(AI_Data);
}

} // namespace match
