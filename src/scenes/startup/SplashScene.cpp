#include "menus/SplashScreenMenuController.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/scene/Object.h"
#include "scenes/kit/Parts.h"
#include "scenes/startup/Logo.h"
#include "scenes/startup/StartScene.h"

namespace scenes::startup {

namespace {

// The menu's music is synthesised on first use, which takes a good part of a second; the splash makes it during its
// fixed wait, after it has been drawn once, so that the main menu opens at once.
class PrepareMenuMusic : public scene::Behaviour {
protected:
    void onUpdate() override {
        audio::SoundLibrary::clip("music/menu");
        destroyBehaviour();
    }
};

} // namespace

void buildSplashScreenMenu(scene::World& world) {
    namespace kit = scenes::kit;
    scene::Object& canvas = kit::screenCanvas(world, "SplashCanvas");
    scene::Object& ground = kit::uiObject(canvas, "Ground");
    kit::fill(ground);
    kit::shape(ground, kit::Theme::ground, 0);
    logo(canvas, kLogoHeight);
    world.create("SplashScreenMenu").add<menus::SplashScreenMenuController>();
    world.create("PrepareMenuMusic").add<PrepareMenuMusic>();
}

} // namespace scenes::startup
