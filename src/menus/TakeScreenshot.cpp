/*
 * Captures a drawn frame, scales and encodes it, and posts it as a form, all in one routine spread
 * over several frames. `makeScreenshot` only starts that routine and returns at once.
 * `errorMessage` is read when the form is built, so it has to keep its text until then.
 */
#include "menus/TakeScreenshot.h"

#include "platform/core/ProcessState.h"
#include "platform/net/WebService.h"
#include "platform/render/Graphics.h"
#include "platform/render/JpegFile.h"
#include "platform/render/TextureResizer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

namespace menus {

core::Handle<TakeScreenshot> TakeScreenshot::Instance;

namespace {

const core::ResetOnRestart resetScreenshot{[] { TakeScreenshot::Instance = nullptr; }};

} // namespace

void TakeScreenshot::onCreate() {
    Instance = this;
    object().keepAcrossScenes();
}

void TakeScreenshot::makeScreenshot() { startRoutine(upload()); }

scene::Routine TakeScreenshot::upload() {
    // The picture is the frame as drawn, which the renderer hands over after drawing it.
    co_await scene::endOfFrame();
    // The callback holds its own share of this slot, so the renderer can still write to it should
    // the routine be gone by then.
    const auto captured = std::make_shared<std::optional<render::Image>>();
    world().system<render::Graphics>().captureNextFrame(
        [captured](render::Image image) { *captured = std::move(image); });
    co_await scene::until([&captured] { return captured->has_value(); });

    const render::Image scaled = render::TextureResizer::bilinear(**captured, kUploadSize);
    // Empties the slot to free the full-size picture now, since the routine lives on until the
    // upload ends.
    captured->reset();
    // Scaling and encoding fall into separate frames, so that no single frame bears both.
    co_await scene::nextFrame();
    const std::vector<std::uint8_t> jpeg = render::encodeJpeg(scaled, kJpegQuality);

    net::Form form;
    form.addText("errorMessage", errorMessage)
        .addText("gameVersion", state::GlobalVars.appVersion)
        .addBytes("file", jpeg, "screenshot.jpg", "image/jpeg");
    const net::RequestPointer request = world().system<net::WebService>().post(kUploadPath, form);
    co_await net::untilDone(request);
    if (request->succeeded()) {
        core::logInfo("upload done :{}", request->text());
    } else {
        core::logWarning("Error during upload: {}", request->failure());
    }
}

} // namespace menus
