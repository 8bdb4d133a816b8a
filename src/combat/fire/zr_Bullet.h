#pragma once

#include "combat/damage/zr_DamageInfo.h"
#include "platform/core/Event.h"
#include "platform/physics/Hit.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Registry.h"

#include <optional>
#include <vector>

namespace render {
class Decal;
}

// One pooled bullet. It does not fly: at the end of the frame in which the pool switched it on, it tests once what
// lies along its forward axis within `Range`; on a hit it shows its effects (dust on a wall, blood on a body when the
// player allows it), plays its impact sound, pushes a loose body, delivers damage and then either stays as a hole or
// switches itself off. The amount is always `Damage`; hit zones apply their own factors.
namespace combat {

class DamageReceiver;

class zr_Bullet : public scene::Behaviour {
public:
    using Mode = zr_DamageInfo::DamageMode;
    enum class HitScanType { Raycast, Linecast, Spherecast };

    bool isKnifeAttack = false;
    bool useSphereSpread = false;
    float Range = 100;
    float Force = 100;
    float Damage = 1;
    zr_DamageInfo::DamageMode DamageMode = zr_DamageInfo::DamageMode::VeltroMessage;
    std::string DamageMethodName = "Damage";
    HitScanType ScanType = HitScanType::Raycast;
    float sphereCastRadius = 0.1f;
    std::vector<int> NoDecalOnTheseLayers{17, 19, 14, 23, 25, 30, 22, 16, 15, 20};
    std::vector<core::Handle<scene::Object>> bulletEffectsObjects; // Dust; shown on every hit.
    core::Handle<scene::Object> bloodEffect;                       // Shown instead on a body, when blood is on.
    bool spawnBulletEffectsObjects = true;
    core::Handle<render::Decal> hole;
    // Online, the other players see the local player's shots as a trail from the gun to the hit; single play has none.
    scene::Template BulletTrailRendererPrefab;
    core::Handle<scene::Object> bulletTrailerObjInst;
    std::string impactSound = "impacts/wall";
    std::string fleshSound = "impacts/flesh";

    // Whether the bullet hurts the receiver of the collider it hits directly (DamageHandler or Both); setting it
    // chooses that path alone, or the named message alone.
    bool RequireDamageHandler() const { return DamageMode == Mode::DamageHandler || DamageMode == Mode::Both; }
    void RequireDamageHandler(bool required) { DamageMode = required ? Mode::DamageHandler : Mode::VeltroMessage; }

    // The receiver found by the last hit of any bullet on the direct path.
    static inline core::Handle<DamageReceiver> m_TargetDHandler;

    void SetSource(scene::Object* source) { owner_ = source; }
    scene::Object* source() const { return owner_.get(); }

    // The hit test and all that follows; true on a hit.
    virtual bool TryHit();

    // Heard by the crosshair's hit marker, for the local player's bullets only: with the object hit and whether the
    // hit killed it.
    static inline core::Event<scene::Object&, bool> bodyHit;

protected:
    void onEnable() override;
    void answer(scene::Message& message) override;

    virtual void DoHit();
    virtual void TrySpawnFX();
    virtual void TryPlaySound();
    virtual void TryAddForce();
    virtual void TryDamage();
    virtual void TryDestroy();

private:
    scene::Routine testAtEndOfFrame();
    scene::Routine switchOffNextFrame();
    void trailFromTheGun();
    bool isLocalPlayers() const;
    bool hitsBody() const;
    void showHole(bool shown);
    void switchOff();
    void noHoleRule();

    core::Handle<scene::Object> owner_;
    std::optional<physics::Hit> hit_;
    core::Handle<scene::Object> hitObject_;
    core::Vec3 direction_;
    bool holeShown_ = false;
};

} // namespace combat
