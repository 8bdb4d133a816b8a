#pragma once

#include "match/AI_DataClass.h"
#include "platform/scene/Behaviour.h"

#include <memory>
#include <string>

// On every bot's root object: once the bot has died the body lies `respawnTime` seconds and is then removed, and the
// bot's participant record goes back to the spawn manager, in a round game at once (for the next round), in a
// deathmatch when the body goes (for the bot's return). The record goes back at most once per death.
namespace match {

class CleanUpAfterDeath_modified : public scene::Behaviour {
public:
    bool isDead = false;
    float respawnTime = 10;
    std::shared_ptr<AI_DataClass> AI_Data;
    std::string AI_Team;
    bool isSpawnManagerCalled = false;

    void AIDead() { isDead = true; }
    void RemoveBody();
    void CallSpawnManager();

protected:
    void onUpdate() override;
    void answer(scene::Message& message) override;
};

} // namespace match
