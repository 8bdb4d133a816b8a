#include "app/Game.h"
#include "bench/Kinds.h"
#include "drive/RenderShowcase.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/window/Window.h"

#include <sys/resource.h>

#include <iostream>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr core::IVec2 kWindowSize{1280, 720};

// Long enough for a steady median and a meaningful 99th percentile, short enough to leave room in the 25 s budget.
constexpr double kSceneSeconds = 10;
constexpr double kFillSeconds = 4;

// Frames left out at the start, while caches and the driver settle.
constexpr int kSettlingFrames = 30;

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

double peakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

int runFrame(const Options& options) {
    std::string why;
    const std::unique_ptr<window::Window> window =
        window::Window::open({.title = "Talmorix frame measurement", .size = kWindowSize}, why);
    if (!window) {
        core::logError("The frame cannot be measured, because {}.", why);
        return 1;
    }
    app::Environment environment = options.environment;
    environment.screenSize = window->drawableSize();
    app::Game game{environment};
    scene::World& world = game.world();
    // The match is measured once it exists; until then the renderer's own showcase stands in for it.
    drive::registerRenderShowcase(world.registry());
    world.loadScene(drive::kRenderShowcase);
    game.runFrame(0);

    render::FrameRenderer renderer;
    renderer.warmUp();
    auto& application = world.system<window::Application>();
    auto& input = world.system<input::Input>();
    auto& graphics = world.system<render::Graphics>();

    std::vector<double> frameMs;
    frameMs.reserve(4096);
    int drawCalls = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    for (int frame = 0; std::chrono::duration<double>(last - start).count() < kSceneSeconds; ++frame) {
        window->handleEvents(application, input);
        game.runFrame(1.0f / 60);
        renderer.draw(world, {0, window->drawableSize()});
        window->present();
        const Clock::time_point now = Clock::now();
        if (frame >= kSettlingFrames) frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        drawCalls = std::max(drawCalls, graphics.stats.drawCalls);
        last = now;
    }

    int fillFrames = 0;
    const Clock::time_point fillStart = Clock::now();
    double fillElapsed = 0;
    for (; fillElapsed < kFillSeconds; ++fillFrames) {
        renderer.drawFillTest({0, window->drawableSize()});
        window->present();
        fillElapsed = std::chrono::duration<double>(Clock::now() - fillStart).count();
    }

    const double median = percentile(frameMs, 0.5);
    double total = 0;
    for (const double ms : frameMs)
        total += ms;
    const double fps = total > 0 ? 1000.0 * static_cast<double>(frameMs.size()) / total : 0;
    std::cout << fmt::format(
        "{{\"kind\": \"frame\", \"scene\": \"{}\", \"fps\": {:.1f}, \"median_ms\": {:.2f}, "
        "\"p99_ms\": {:.2f}, \"draw_calls\": {}, \"peak_rss_mib\": {:.1f}, \"fill_fps\": {:.1f}}}\n",
        drive::kRenderShowcase, fps, median, percentile(frameMs, 0.99), drawCalls, peakResidentMebibytes(),
        fillFrames / fillElapsed);
    return 0;
}

} // namespace bench
