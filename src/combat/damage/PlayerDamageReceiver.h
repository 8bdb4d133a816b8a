#pragma once

#include "combat/damage/DamageReceiver.h"

namespace first_person {
class PlayerEventHub;
}

// The local player's health: a `DamageReceiver` that shakes and pushes the player with each hit, flashes the HUD red,
// takes the player out of play at death (input off, no side, the spectator menu, the spectator camera in a round
// match, every bot hearing the others) and brings the player back at `Reset`. It provides the hub's `Health` and
// `Armor`, hears `FallImpact`, and registers itself as the match's player damage handler.
namespace combat {

class PlayerDamageReceiver : public DamageReceiver {
public:
    core::Handle<scene::Object> spectatorPlayerInst;
    bool spectatorPlayerToBeActivated = false;
    int spectatorPlayerFramesCounter = 0;
    float lastTimeImpact = -1000;
    bool changedDir = false;
    bool repeatDir = false;
    int resetNumbers = 0;
    float CameraShakeFactor = 6;
    float m_DamageAngle = 0;
    float m_DamageAngleFactor = 1;
    bool AllowFallDamage = true;
    float FallDamageThreshold = 0.5f;
    bool DeathOnFallImpactThreshold = false;
    std::string RespawnSound = "ui/click";

    void Damage(const zr_DamageInfo& damage) override;
    // A bare amount has no attacker to shake towards: the head shakes to a side drawn at random.
    void Damage(float amount) override;
    void Die() override;
    void Reset() override;
    void onFallImpact(float impact);

    first_person::PlayerEventHub* hub() const { return hub_.get(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    void refreshColliders();

    core::Handle<first_person::PlayerEventHub> hub_;
    bool inventoryWasEnabled_ = true;
};

} // namespace combat
