#pragma once

#include "platform/first_person/PowerupBase.h"

// The health pick-up: it heals the player who walks into it by `Health` (1.0 is full health), up to the player's
// maximum. A dead player or one at full health leaves it lying. On a device that is not the master of an online
// match it is taken without healing, since the master's word on health counts.
namespace combat {

class zr_HealthPowerup : public first_person::PowerupBase {
public:
    float Health = 1;

protected:
    bool TryGive(first_person::PlayerEventHub& player) override;
};

} // namespace combat
