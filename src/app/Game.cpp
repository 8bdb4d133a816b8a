/*
 * Puts together one run of the game and passes frames, focus and shutdown on to the world and the
 * stored settings. The constructor adds the systems in an order that some of the steps depend on,
 * then registers the scenes and loads the first. Settings are committed after every frame, and
 * flushed when focus is lost or at shutdown.
 */
#include "app/Game.h"

#include "app/ParticleCollisions.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/bots/Navigator.h"
#include "platform/core/ProcessState.h"
#include "platform/input/Input.h"
#include "platform/net/WebService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Graphics.h"
#include "platform/text/WorldGlyphs.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Application.h"
#include "scenes/Scenes.h"

namespace app {

Game::Game(const Environment& environment)
    : seed_(environment.seed), clock_(environment.clock), random_(environment.seed), settings_(environment.dataFolder) {
    core::resetProcessState();

    world_.addSystem<window::Application>(environment.screenSize);
    world_.addSystem<input::Input>();
    auto& graphics = world_.addSystem<render::Graphics>();
    auto& ui = world_.addSystem<ui::UiSystem>(world_);
    // Needs the typesetter, so it has to wait until the UI system exists.
    graphics.setGlyphSource(std::make_shared<text::WorldGlyphs>(ui.typesetter()));
    world_.addSystem<animation::AnimationSystem>();
    world_.addSystem<audio::AudioSystem>(environment.hasSound ? audio::Output::Device : audio::Output::Silent);
    world_.addSystem<physics::PhysicsWorld>(world_);
    world_.addSystem<bots::Navigator>(world_);
    world_.addSystem<net::WebService>(net::ServiceOptions{.address = environment.serviceUrl});
    // Looks up both the graphics and the physics system, so it comes after both are added.
    connectParticleCollisions(world_);

    scenes::registerAll(world_.registry());
    world_.loadScene(scenes::kFirstScene);
}

void Game::runFrame(float seconds) {
    world_.runFrame(seconds);
    settings_.commit();
}

void Game::setFocus(bool hasFocus) {
    world_.system<window::Application>().setFocus(hasFocus);
    if (!hasFocus) settings_.flush();
}

bool Game::shutdown() { return settings_.flush(); }

} // namespace app
