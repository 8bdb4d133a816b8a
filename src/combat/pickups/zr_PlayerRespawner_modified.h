#pragma once

#include "combat/pickups/zr_Respawner.h"
#include "match/spawn/PlayerSeat.h"

namespace first_person {
class PlayerEventHub;
}

// The player's respawner: a timed respawn after death only in the deathmatch modes (the round match places the
// player at the next round), the side tag back at respawn, and at "Reset" the player's position, view and default
// weapon. It is the match's seat of the player: the spawn manager places the player through it at round start, with
// or without a full reset, and the buy menu reads and sets the vest through it; health and vest are the player's
// `PlayerDamageReceiver`'s. Once the match has ended nobody comes back.
namespace combat {

class zr_PlayerRespawner_modified : public zr_Respawner, public match::PlayerSeat {
public:
    bool isSinglePlayer = true;

    void Die() override;
    void Respawn() override;
    void Reset() override;
    void ResetInventory() override;
    void PickSpawnPointImmediately() override { PickSpawnPoint(); }
    void PickSpawnPointWithoutReset() override;

    void setSpawnPointTag(std::string_view tag) override;
    float CurrentHealth() const override;
    float CurrentArmor() const override;
    void setCurrentArmor(float armor) override;

protected:
    bool isDown() const override { return zr_Respawner::isDown() || CurrentHealth() <= 0; }
    void onEnable() override;
    void onStart() override;
    void placeWithoutRespawn() override;

private:
    void place();

    core::Handle<first_person::PlayerEventHub> hub_;
};

} // namespace combat
