#pragma once

#include <string>
#include <string_view>

// What the match asks of the local player's object: where it is placed (the tag of its spawn markers), placing it with
// or without a full reset, and whether it still lives. The player's respawner answers it; the spawn manager finds it
// on the player object, so the match needs nothing else of the player's combat.
namespace match {

class PlayerSeat {
public:
    virtual ~PlayerSeat() = default;

    virtual void setSpawnPointTag(std::string_view tag) = 0;
    // The side's tag back on the player, then a new placement and a full reset.
    virtual void Respawn() = 0;
    // A placement among the markers of the tag, then a full reset: pose, health, default weapon.
    virtual void PickSpawnPointImmediately() = 0;
    // A placement without a reset: health and weapons stay.
    virtual void PickSpawnPointWithoutReset() = 0;
    // 0 or less: the player is dead.
    virtual float CurrentHealth() const = 0;
    // Kevlar, 0 to 1: 1 is a full vest.
    virtual float CurrentArmor() const = 0;
    virtual void setCurrentArmor(float armor) = 0;
};

} // namespace match
