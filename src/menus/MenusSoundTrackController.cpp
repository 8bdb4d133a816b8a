/*
 * Keeps one music object playing through a static pointer that the first copy claims, while a
 * routine in another scene looks for that object once a frame until it finds and ends it or gives
 * up.
 */
#include "menus/MenusSoundTrackController.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/World.h"

namespace menus {

MenusSoundTrackController* MenusSoundTrackController::instance = nullptr;

namespace {
const core::ResetOnRestart resetMusic{[] { MenusSoundTrackController::instance = nullptr; }};
}

void MenusSoundTrackController::onCreate() {
    if (instance) {
        object().destroyNow();
        return;
    }
    instance = this;
    object().root().keepAcrossScenes();
}

void MenusSoundTrackController::onDestroy() {
    // A rejected second copy may pass through here too, and must not clear the pointer to the one
    // still playing.
    if (instance == this) instance = nullptr;
}

void MenusSoundTrackController::DestroyMe() {
    if (instance == this) instance = nullptr;
    object().destroyNow();
}

scene::Routine DeactivateMenusSoundTrack::stopTheMusic() {
    for (;;) {
        if (auto* music = world().find<MenusSoundTrackController>()) {
            music->DestroyMe();
            co_return;
        }
        if (++polls_ >= kMostPolls) {
            object().destroy();
            co_return;
        }
        co_await scene::nextFrame();
    }
}

} // namespace menus
