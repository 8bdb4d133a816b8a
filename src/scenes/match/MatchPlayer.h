#pragma once

#include "match/spawn/PlayerSeat.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace scene {
class Object;
class World;
} // namespace scene

// The local player of a match scene: the first-person rig with the player's participant record, and the seat that
// the match places it through. The seat keeps the player's health and vest, takes the bots' hits on the player's
// health zone, accounts the player's death (feed, frags, deaths and the statistics by side), shows the spectator
// menu, and in a deathmatch puts the player back on a marker after a short wait; in a round game the next round
// does.
namespace scenes::match {

class MatchPlayerSeat : public scene::Behaviour, public ::match::PlayerSeat {
public:
    float health = 1;
    float armor = 0;
    std::string spawnPointTag = "CounterTerrorist_SpawnPoints";
    // A deathmatch player waits this long before coming back.
    static constexpr float kRespawnSeconds = 3;

    void setSpawnPointTag(std::string_view tag) override { spawnPointTag = tag; }
    void Respawn() override;
    void PickSpawnPointImmediately() override;
    void PickSpawnPointWithoutReset() override;
    float CurrentHealth() const override { return health; }
    float CurrentArmor() const override { return armor; }
    void setCurrentArmor(float value) override { armor = value; }

    void takeDamage(float amount, const scene::Object* killer);

protected:
    void onCreate() override;
    void onDestroy() override;
    void answer(scene::Message& message) override;

private:
    bool place();
    void die(const scene::Object* killer);
};

// Makes the player object "AdvancedPlayerMobile" with its rig, record, seat and health zone.
scene::Object& buildMatchPlayer(scene::World& world);

} // namespace scenes::match
