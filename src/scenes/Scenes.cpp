#include "scenes/Scenes.h"

#include "scenes/match/MatchScene.h"
#include "scenes/startup/StartScene.h"

namespace scenes {

void registerAll(scene::Registry& registry) {
    registry.addScene(kFirstScene, startup::buildStartScene);
    match::registerMatchTemplates(registry);
}

} // namespace scenes
