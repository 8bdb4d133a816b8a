#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

// Applies two graphics switches to every scene as it loads: with effects or decals turned off, the scene's objects
// tagged "InGameEffects" or "InGameDecals" are deactivated. A change made in the settings shows from the next scene
// on; objects are never reactivated. It also applies the frame cap when created. Kept across scenes by its owner.
namespace settings {

class EffectsAndDecalsChecker : public scene::Behaviour {
public:
    static constexpr std::string_view kEffectsTag = "InGameEffects", kDecalsTag = "InGameDecals";

    void WhenSceneIsLoaded(const std::string& scene);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void check();
};

} // namespace settings
