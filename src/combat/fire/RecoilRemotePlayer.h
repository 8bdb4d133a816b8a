#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <vector>

namespace first_person {
class PlayerEventHub;
}

// The kick of a weapon that another player holds: only the spread pattern of the n-th shot of a burst, written into
// the shooter; it never moves a camera. A burst ends whenever the holder's `Attack` is not active. Degrees.
namespace combat {

class WeaponFireControl;

class RecoilRemotePlayer : public scene::Behaviour {
public:
    core::Handle<WeaponFireControl> WeaponShooterInst;
    core::Handle<first_person::PlayerEventHub> zr_PlayerEventHandlerInst;
    std::vector<core::Vec3> afterBulletNumMakeTheSpreadTo; // x, y: the yaw range's bounds; z: the roll.
    int bulletsFired = 0;

    void updateRecoil(float xStrength);
    void stopAttackCalled();

protected:
    void onCreate() override;
    void onPhysicsStep() override;
};

} // namespace combat
