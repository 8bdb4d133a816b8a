/*
 * Turns each counted shot into a camera kick taken from per-shot tables, spread over several
 * physics steps, and then undoes it when `AimReset` is set. `updateRecoil` only stores the kick's
 * strength; `onPhysicsStep` applies it through `kickStep` and lets `returnStep` work once the kick
 * has ended. The accumulated `CurrentRecoilX` and `CurrentRecoilY` record how much is still to be
 * given back.
 */
#include "combat/fire/Recoil.h"

#include "combat/fire/WeaponFireControl.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/Object.h"

namespace combat {

void Recoil::onEnable() {
    shooter_ = object().get<WeaponFireControl>();
    camera_ = object().root().getInChildren<first_person::PlayerCamera>();
    hub_ = first_person::PlayerEventHub::of(object());
}

void Recoil::updateRecoil(float) {
    // Counting comes before the lookup, so a burst's first shot reads entry 1, and entry 0 is not
    // used. Shots past the end of either kick table add no kick.
    const int n = ++bulletsFired;
    if (n >= static_cast<int>(afterBulletNumGoTo_X.size()) || n >= static_cast<int>(afterBulletNumGoTo_Y.size()))
        return;
    const auto index = static_cast<std::size_t>(n);
    if (shooter_ && index < afterBulletNumMakeTheSpreadTo.size())
        shooter_->setSpreadPattern(afterBulletNumMakeTheSpreadTo[index]);
    float y = afterBulletNumGoTo_Y[index];
    // Unreturned kick damps the next one: the accumulated kick is divided by the limit before it is taken away.
    if (AimReset) y *= MaxYRecoil - CurrentRecoilY / MaxYRecoil;
    doRecoil(afterBulletNumGoTo_X[index], y);
}

void Recoil::doRecoil(float recX, float recY) {
    isRecoil_ = true;
    isResetSet_ = false;
    recStrengthX_ = recX;
    recStrengthY_ = recY;
    resetX_ = resetY_ = ResetSpeedStrength;
}

void Recoil::stopAttackCalled() {
    bulletsFired = 0;
    if (shooter_) shooter_->setSpreadPattern({});
}

void Recoil::onPhysicsStep() {
    if (hub_) {
        // Releasing the trigger restarts the tables, so the next burst begins at entry 1 again.
        if (!hub_->Attack.isActive()) stopAttackCalled();
        halved_ = hub_->Crouch.isActive() || hub_->Zoom.isActive();
    }
    kickStep();
    if (AimReset) returnStep();
}

void Recoil::kickStep() {
    if (!isRecoil_ || recoilStep_ >= RecoilSmoothness) {
        isRecoil_ = false;
        recoilStep_ = 0;
        // This branch runs on every idle step; the flag rearms the return speed once per kick, or
        // `returnStep` could never build on its own changes to it.
        if (!isResetSet_) {
            isResetSet_ = true;
            resetX_ = resetY_ = ResetSpeedStrength;
        }
        return;
    }
    const float share = halved_ ? 0.5f : 1.0f;
    const float dy = StrengthY * recStrengthY_ / static_cast<float>(RecoilSmoothness);
    // Sideways kick is spread thinner: with strength 1, a table value of 3 and 10 steps, yaw gets
    // 0.2 a step (2 in all) and pitch 0.3 (3 in all).
    const float dx = StrengthX * recStrengthX_ / (static_cast<float>(RecoilSmoothness) * 1.5f);
    if (AimReset) CurrentRecoilY += dy * share, CurrentRecoilX += dx * share;
    if (camera_) {
        camera_->setPitch(camera_->Pitch() - dy * share);
        camera_->setYaw(camera_->Yaw() + dx * share);
    }
    ++recoilStep_;
}

void Recoil::returnStep() {
    if (isRecoil_ || (CurrentRecoilX == 0 && CurrentRecoilY == 0) || !camera_) return;
    // The last step gives back just the remainder, so the view does not overshoot. With 1 to
    // return, speed 0.25 and increment 2, the steps are 0.25, 0.5 and the remaining 0.25.
    if (CurrentRecoilY - resetY_ < 0) {
        camera_->setPitch(camera_->Pitch() + CurrentRecoilY);
        CurrentRecoilY = 0;
        resetY_ = 0;
    } else if (CurrentRecoilY > 0) {
        camera_->setPitch(camera_->Pitch() + resetY_);
        CurrentRecoilY -= resetY_;
        resetY_ *= ResetSpeedIncrement;
    }
    if (CurrentRecoilX > 0) {
        if (CurrentRecoilX - resetX_ < 0) {
            camera_->setYaw(camera_->Yaw() - CurrentRecoilX);
            CurrentRecoilX = 0;
            return;
        }
        CurrentRecoilX -= resetX_;
        camera_->setYaw(camera_->Yaw() - resetX_);
        resetX_ *= ResetSpeedIncrement;
    }
    // Yaw kicks go either way, so a negative remainder is returned by the mirrored steps.
    if (CurrentRecoilX < 0) {
        if (CurrentRecoilX + resetX_ > 0) {
            camera_->setYaw(camera_->Yaw() - CurrentRecoilX);
            CurrentRecoilX = 0;
        } else {
            CurrentRecoilX += resetX_;
            camera_->setYaw(camera_->Yaw() + resetX_);
            resetX_ *= ResetSpeedIncrement;
        }
    }
}

} // namespace combat
