#include "menus/SplashScreenMenuController.h"
#include "scenes/kit/Parts.h"
#include "scenes/startup/Logo.h"
#include "scenes/startup/StartScene.h"

namespace scenes::startup {

void buildSplashScreenMenu(scene::World& world) {
    namespace kit = scenes::kit;
    scene::Object& canvas = kit::screenCanvas(world, "SplashCanvas");
    scene::Object& ground = kit::uiObject(canvas, "Ground");
    kit::fill(ground);
    kit::shape(ground, kit::Theme::ground, 0);
    logo(canvas, kLogoHeight);
    world.create("SplashScreenMenu").add<menus::SplashScreenMenuController>();
}

} // namespace scenes::startup
