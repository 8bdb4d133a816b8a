#include "scenes/startup/StartScene.h"

namespace scenes::startup {

void buildStartScene(scene::World& world) { world.create("GameData"); }

} // namespace scenes::startup
