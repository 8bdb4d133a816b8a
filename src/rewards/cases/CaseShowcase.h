#pragma once

#include "platform/scene/Behaviour.h"

// What the two showcases of the cases page share: pictures that fade in, stay 2 s in all, fade out in 0.5 s, and
// give way to the next, for as long as the showcase is enabled. Position and shown state live across a disable, so
// a showcase hidden while showing begins again with a fade-out.
namespace rewards::cases {

class CaseShowcase : public scene::Behaviour {
public:
    core::Handle<scene::Object> weaponImagesHolder; // Has the UI group that fades.
    float alphaFadeTime = 0.5f;
    bool isClosingStarted = false;
    int wpnNum = 0;
    bool isWeaponShowed = false;

    static constexpr float kShownSeconds = 2, kHiddenSeconds = 0.5f;

    void StartFadeIn();
    void StartFadeOut();

protected:
    // Shows picture `wpnNum` and moves `wpnNum` on.
    virtual void showNext() = 0;
    // Whether the cycle runs when the showcase is enabled; false shows a still picture instead.
    virtual bool cycles() { return true; }

    void onEnable() override;

private:
    scene::Routine cycle();
};

} // namespace rewards::cases
