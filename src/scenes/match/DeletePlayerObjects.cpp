/*
 * Builds a small scene whose one routine waits for the kept match group, deletes it and only then
 * asks the loader for the main menu.
 */
#include "scenes/match/DeletePlayerObjects.h"

#include "match/keep/DontDestroyPlayer.h"
#include "menus/LoadingComponent.h"
#include "menus/SceneNames.h"
#include "platform/scene/World.h"
#include "scenes/kit/Parts.h"
#include "scenes/kit/Theme.h"

namespace scenes::match {

void DeletePlayerObjects::buildScene(scene::World& world) {
    scene::Object& canvas = kit::screenCanvas(world, "LoadingMainMenuCanvas");
    kit::shape(canvas, kit::Theme::ground, 0);
    auto& loader = world.create("LoadingObject").add<menus::LoadingComponent>();
    world.create("DeletePlayerObjects").addConfigured<DeletePlayerObjects>([&](DeletePlayerObjects& teardown) {
        teardown.LoadingComponentInst = &loader;
    });
}

void DeletePlayerObjects::onStart() { startRoutine(tearDown()); }

scene::Routine DeletePlayerObjects::tearDown() {
    // The assignment inside the condition keeps the result of the search, so the handle is set
    // once the loop ends.
    while (!(DontDestroyPlayerInst = world().find<::match::DontDestroyPlayer>()))
        co_await scene::nextFrame();
    DontDestroyPlayerInst->deleteObjects();
    // Without a loader the group is still deleted, but no scene is loaded.
    if (menus::LoadingComponent* loader = LoadingComponentInst.get()) {
        // The message carries no level name, so the name has to be set before it is sent.
        loader->levelName = menus::kMainMenu;
        loader->object().send(scene::Message{"LoadNextLevel"});
    }
}

} // namespace scenes::match
