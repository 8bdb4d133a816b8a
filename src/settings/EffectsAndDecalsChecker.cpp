/*
 * Switches off tagged objects according to two blackboard flags, once at creation and again after
 * each scene load. The flags are read afresh on each pass.
 */
#include "settings/EffectsAndDecalsChecker.h"

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"
#include "settings/SettingsMenuController.h"
#include "state/GlobalVars.h"

namespace settings {

void EffectsAndDecalsChecker::onCreate() {
    world().sceneLoaded.subscribe(this, &EffectsAndDecalsChecker::WhenSceneIsLoaded);
    if (auto* graphics = world().findSystem<render::Graphics>())
        graphics->setTargetFrameRate(SettingsMenuController::targetFrameRate(state::GlobalVars.isFPScappedTo30));
    // Handles objects already in the world, without waiting for the next scene load.
    check();
}

// Ends the subscription so that a later scene load does not call a destroyed component.
void EffectsAndDecalsChecker::onDestroy() { world().sceneLoaded.unsubscribe(this); }

void EffectsAndDecalsChecker::WhenSceneIsLoaded(const std::string&) { check(); }

void EffectsAndDecalsChecker::check() {
    for (const auto& [tag, on] : {std::pair{kEffectsTag, state::GlobalVars.isEffectsActivated},
                                  std::pair{kDecalsTag, state::GlobalVars.isDecalsActivated}}) {
        // A switch that is on needs no work, since this pass only deactivates.
        if (on) continue;
        for (scene::Object* object : world().findAllWithTag(tag))
            object->setActive(false);
    }
}

} // namespace settings
