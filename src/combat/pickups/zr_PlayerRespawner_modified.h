#pragma once

#include "combat/pickups/zr_Respawner.h"

namespace first_person {
class PlayerEventHub;
}

// The player's respawner: a timed respawn after death only in the deathmatch modes (the round match places the
// player at the next round), the side tag back at respawn, and at "Reset" the player's position, view and default
// weapon. The match's spawn manager also places the player at round start, with or without a full reset.
namespace combat {

class zr_PlayerRespawner_modified : public zr_Respawner {
public:
    bool isSinglePlayer = true;

    void Die() override;
    void Respawn() override;
    void Reset() override;
    void ResetInventory();
    void PickSpawnPointImmediately() { PickSpawnPoint(); }
    void PickSpawnPointWithoutReset();

protected:
    void onEnable() override;
    void onStart() override;
    void placeWithoutRespawn() override;

private:
    void place();

    core::Handle<first_person::PlayerEventHub> hub_;
};

} // namespace combat
