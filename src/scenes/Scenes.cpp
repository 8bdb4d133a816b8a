#include "scenes/Scenes.h"

#include "scenes/match/MapScenes.h"
#include "scenes/startup/StartScene.h"

namespace scenes {

void registerAll(scene::Registry& registry) {
    registry.addScene(kFirstScene, startup::buildStartScene);
    match::registerMapScenes(registry);
}

} // namespace scenes
