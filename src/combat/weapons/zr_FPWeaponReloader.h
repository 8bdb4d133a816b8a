#pragma once

#include "platform/first_person/CallbackTimer.h"
#include "platform/first_person/WeaponReloadControl.h"

#include <string>
#include <vector>

// A first-person weapon's reload: a reload starts only with room in the magazine and rounds to spare; otherwise the
// weapon is inspected. The reload plays its sound and moves the weapon through a scripted motion of kicks, the
// magazine's switch and a snap home, step by step on its own timer; a step whose weapon state is gone ends the
// motion. Rifles, shotguns and pistols differ only in their steps.
namespace combat {

class zr_FPWeaponReloader : public first_person::WeaponReloadControl {
public:
    enum class Step { Kick, KickUntested, Switch, Snap, End };
    struct Timed {
        float delay;
        Step step;
        bool needsActive = true;
    };

    std::vector<std::string> AudioInspectArr;
    std::vector<std::string> AnimationsInspectArr;
    std::string AnimationInspect;
    std::vector<Timed> motion;
    bool checksWeaponFirst = true;

    bool CanStart_Reload() override;
    void OnStart_Reload() override;
    void OnStop_Reload() override;

    static std::vector<Timed> rifleMotion();
    static std::vector<Timed> shotgunMotion();
    static std::vector<Timed> pistolMotion();

protected:
    void inspect();

private:
    void runStep(std::size_t index);

    first_person::CallbackTimer m_Timer;
};

} // namespace combat
