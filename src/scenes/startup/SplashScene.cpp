#include "menus/MenusSoundTrackController.h"
#include "menus/SplashScreenMenuController.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Soundscape.h"
#include "platform/scene/Object.h"
#include "scenes/kit/Parts.h"
#include "scenes/startup/Logo.h"
#include "scenes/startup/StartScene.h"

namespace scenes::startup {

namespace {

// The menu's music is synthesised on first use, which takes a few seconds; the splash makes it during its fixed
// wait, one loop a frame after it has been drawn once, so that the main menu opens at once.
class PrepareMenuMusic : public scene::Behaviour {
protected:
    void onUpdate() override {
        if (loops_.empty()) loops_ = audio::Soundscape::soundsOf(menus::kMenuMusic);
        if (next_ < loops_.size()) audio::SoundLibrary::clip(loops_[next_++]);
        if (next_ >= loops_.size()) destroyBehaviour();
    }

private:
    std::vector<std::string> loops_;
    std::size_t next_ = 0;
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
