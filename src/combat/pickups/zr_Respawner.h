#pragma once

#include "platform/first_person/CallbackTimer.h"
#include "platform/first_person/SpawnPlacement.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Registry.h"

#include <string>
#include <vector>

// Brings a dead or removed object back: it picks a placement (where the object started, or a spawn marker of its
// tag), waits while something stands there, switches the object on and sends it "Reset", on which each of its parts
// restores itself. "Die" schedules that after a random delay.
namespace combat {

class zr_Respawner : public scene::Behaviour {
public:
    enum class SpawnMode { SamePosition, SpawnPoint };
    enum class ObstructionSolver { Wait, AdjustPlacement };

    SpawnMode m_SpawnMode = SpawnMode::SamePosition;
    std::string SpawnPointTag;
    ObstructionSolver m_ObstructionSolver = ObstructionSolver::AdjustPlacement;
    float ObstructionRadius = 0.5f;
    float MinRespawnTime = 3;
    float MaxRespawnTime = 3;
    float LastRespawnTime = -1000;
    bool SpawnOnAwake = false;
    std::string SpawnSound;
    std::vector<scene::Template> SpawnFXPrefabs;
    first_person::SpawnPlacement Placement;

    virtual void Die();
    virtual void PickSpawnPoint();
    void PickSpawnPointWithoutRespawn();
    void PickSpawnPoint(core::Vec3 position, core::Quat rotation);
    virtual void Respawn();
    virtual void Reset();
    bool isRespawnPending() const { return timer_.isActive(); }

protected:
    void onCreate() override;
    void answer(scene::Message& message) override;
    void SpawnFX();
    void scheduleSearch(bool respawnAfter);
    // Where to go; none while every place is taken.
    std::optional<first_person::SpawnPlacement> choosePlacement();
    // After a placement was found: respawn, or only move the player.
    virtual void placeWithoutRespawn();

    first_person::SpawnPlacement initial_;
    first_person::CallbackTimer timer_;
    bool skipNextFX_ = false;
};

} // namespace combat
