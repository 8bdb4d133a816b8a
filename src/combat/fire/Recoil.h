#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <vector>

namespace first_person {
class PlayerCamera;
class PlayerEventHub;
} // namespace first_person

// A weapon's kick: for the n-th shot of a burst it writes that shot's spread pattern into the shooter and kicks the
// view up and sideways over a few steps, then brings it back in growing steps. Crouching or scoping halves the kick;
// releasing the trigger ends the burst, so the pattern starts again at its first entry. Degrees.
namespace combat {

class WeaponFireControl;

class Recoil : public scene::Behaviour {
public:
    int RecoilSmoothness = 3;
    float MaxYRecoil = 2;
    float StrengthY = 1;
    float StrengthX = 1;
    bool AimReset = true;
    float ResetSpeedStrength = 0.1f;
    float ResetSpeedIncrement = 1.1f;
    std::vector<float> afterBulletNumGoTo_X;
    std::vector<float> afterBulletNumGoTo_Y;
    std::vector<core::Vec3> afterBulletNumMakeTheSpreadTo;

    int bulletsFired = 0;
    float CurrentRecoilX = 0, CurrentRecoilY = 0;

    void updateRecoil(float xStrength);
    void doRecoil(float recX, float recY);
    void stopAttackCalled();
    float GetRecoilStrengthX() const { return StrengthX; }
    float GetRecoilStrengthY() const { return StrengthY; }
    float GetResetSpeed() const { return ResetSpeedIncrement; }

protected:
    void onEnable() override;
    void onPhysicsStep() override;

private:
    void kickStep();
    void returnStep();

    core::Handle<WeaponFireControl> shooter_;
    core::Handle<first_person::PlayerCamera> camera_;
    core::Handle<first_person::PlayerEventHub> hub_;
    float recStrengthX_ = 0, recStrengthY_ = 0;
    bool isRecoil_ = false;
    int recoilStep_ = 0;
    bool isResetSet_ = false;
    float resetX_ = 0.1f, resetY_ = 0.1f;
    bool halved_ = false;
};

} // namespace combat
