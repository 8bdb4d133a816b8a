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
namespace physics {
class Collider;
}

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

    // The respawner of the object a collider belongs to: on it or a parent, else among the children of its root.
    static zr_Respawner* GetByCollider(const physics::Collider& collider);
    // Brings back every respawner's object that is down (switched off, or a player without health): through `Die`,
    // with its delay, when `reInitTimers`, else by a placement search at once.
    static void ResetAll(bool reInitTimers);

    virtual void Die();
    virtual void checkIsRespawnedCalled() {}
    virtual void PickSpawnPoint();
    void PickSpawnPointWithoutRespawn();
    void PickSpawnPoint(core::Vec3 position, core::Quat rotation);
    virtual void Respawn();
    // `Respawn` without telling the other players of online play.
    virtual void Respawn_mod();
    virtual void Reset();
    virtual void ResetInventory() {}
    bool isRespawnPending() const { return timer_.isActive(); }

protected:
    // Down: waiting to be brought back.
    virtual bool isDown() const { return !object().isActive(); }
    void onCreate() override;
    void onEnable() override;
    void answer(scene::Message& message) override;
    void SpawnFX();
    void scheduleSearch(bool respawnAfter);
    // Where to go; none while every place is taken.
    std::optional<first_person::SpawnPlacement> choosePlacement();
    // After a placement was found: respawn, or only move the player.
    virtual void placeWithoutRespawn();

    // On, "Reset" and back to the start placement; online, the master tells the other players first.
    void comeBack(bool tellOthers);

    // Every respawner that has been enabled, kept while its object is switched off.
    static inline std::vector<core::Handle<zr_Respawner>> registered_;

    first_person::SpawnPlacement initial_;
    first_person::CallbackTimer timer_;
    bool skipNextFX_ = false;
};

} // namespace combat
