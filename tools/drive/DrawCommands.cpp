#include "drive/DrawCommands.h"

#include "drive/BotArena.h"
#include "drive/RenderShowcase.h"
#include "drive/SoldierLineup.h"
#include "drive/WeaponGallery.h"

#include "platform/render/Graphics.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/PngFile.h"
#include "platform/window/Application.h"
#include "weapons/WeaponPictures.h"

namespace drive {
namespace {

// The context comes first, so that the renderer's device objects go while it is still current.
struct Drawing {
    std::unique_ptr<render::OffscreenContext> context;
    std::optional<render::FrameRenderer> renderer;
};

// The game draws the pictures of weapon cards and blueprint faces a few a frame, and only in frames that are drawn. A
// shot lets them all come first, drawing a frame at a time for up to this long, so that it shows what a player sees a
// moment later rather than a page of empty cards.
constexpr float kMostSecondsForPictures = 2;

std::size_t picturesWaiting(scene::World& world) {
    const auto* pictures = world.find<weapons::WeaponPictures>();
    return pictures ? pictures->waiting() : 0;
}

void shoot(Driver& driver, Drawing& drawing, const std::string& file) {
    if (!file.ends_with(".png")) throw Failure{"a shot is written as a .png file"};
    const core::IVec2 size = driver.world().system<window::Application>().screenSize();
    if (!drawing.context) {
        std::string why;
        drawing.context = render::OffscreenContext::create(size, why);
        if (!drawing.context) throw Failure{fmt::format("nothing can be drawn here: {}", why)};
        drawing.renderer.emplace();
        drawing.renderer->warmUp();
    }
    if (drawing.context->target().size != size) drawing.context->resize(size);
    for (int frame = 0;
         frame < static_cast<int>(kMostSecondsForPictures / kFrameSeconds) && picturesWaiting(driver.world());
         ++frame) {
        drawing.renderer->draw(driver.world(), drawing.context->target());
        driver.runFrames(1);
    }
    drawing.renderer->draw(driver.world(), drawing.context->target());
    if (!render::writePng(drawing.renderer->capture(drawing.context->target()), file))
        throw Failure{fmt::format("{} cannot be written", file)};
}

} // namespace

void addDrawCommands(Driver& driver) {
    registerRenderShowcase(driver.world().registry());
    registerWeaponGallery(driver.world().registry());
    registerBotArena(driver.world().registry());
    registerSoldierLineup(driver.world().registry());
    auto drawing = std::make_shared<Drawing>();
    driver.addCommand("shot", [&driver, drawing](Arguments& arguments) { shoot(driver, *drawing, arguments.text()); });
    driver.addCommand("expect draw calls at most", [&driver, drawing](Arguments& arguments) {
        const int most = arguments.whole();
        if (!drawing->renderer) throw Failure{"no frame was drawn yet: take a shot first"};
        const int drawn = driver.world().system<render::Graphics>().stats.drawCalls;
        driver.output() << fmt::format("draw calls: {}\n", drawn);
        if (drawn > most) throw Failure{fmt::format("the last shot took {} draw calls", drawn)};
    });
}

} // namespace drive
