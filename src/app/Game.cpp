#include "app/Game.h"

#include "platform/core/ProcessState.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/window/Application.h"
#include "scenes/Scenes.h"

namespace app {

Game::Game(const Environment& environment)
    : clock_(environment.clock), random_(environment.seed), settings_(environment.dataFolder) {
    core::resetProcessState();

    world_.addSystem<window::Application>(environment.screenSize);
    world_.addSystem<input::Input>();
    world_.addSystem<render::Graphics>();

    scenes::registerAll(world_.registry());
    world_.loadScene(scenes::kFirstScene);
}

void Game::runFrame(float seconds) {
    world_.runFrame(seconds);
    settings_.commit();
}

} // namespace app
