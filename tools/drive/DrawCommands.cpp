#include "drive/DrawCommands.h"

#include "drive/BotArena.h"
#include "drive/RenderShowcase.h"
#include "drive/SoldierLineup.h"
#include "drive/WeaponGallery.h"

#include "platform/render/Graphics.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/PngFile.h"
#include "platform/window/Application.h"

namespace drive {
namespace {

// The context comes first, so that the renderer's device objects go while it is still current.
struct Drawing {
    std::unique_ptr<render::OffscreenContext> context;
    std::optional<render::FrameRenderer> renderer;
};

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
