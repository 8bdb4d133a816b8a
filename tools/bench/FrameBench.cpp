#include "bench/FrameBench.h"
#include "app/Game.h"
#include "drive/RenderShowcase.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/window/Window.h"
#include "scenes/match/MapScenes.h"

#include <sys/resource.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr core::IVec2 kWindowSize{1280, 720};

// Long enough for a steady median and a meaningful 99th percentile, short enough to leave room in the 25 s budget.
constexpr double kSceneSeconds = 10;
constexpr double kFillSeconds = 4;

// Frames left out at the start, while caches and the driver settle.
constexpr int kSettlingFrames = 30;

// On a map, the camera stands at eye height halfway from the first side's spawn to the middle, and turns round once
// a measurement, so every way the player can look is in the figures.
constexpr float kEyeHeight = 1.7f;
constexpr float kTurnDegreesPerSecond = 360 / static_cast<float>(kSceneSeconds);

class TurningEye : public scene::Behaviour {
protected:
    void onUpdate() override {
        object().setEulerAngles({4, object().eulerAngles().y + kTurnDegreesPerSecond * time().delta(), 0});
    }
};

void placeEye(scene::World& world) {
    const level::MapGeometry* map = scenes::match::currentMap();
    core::Vec3 at{0, kEyeHeight, 0};
    if (map && !map->spawns[0].empty()) at = map->spawns[0].front().position * 0.5f + core::Vec3{0, kEyeHeight, 0};
    world.build("BenchEye", [&](scene::Object& eye) {
        eye.setTag(render::kMainCameraTag);
        eye.setPosition(at);
        eye.addConfigured<render::Camera>([](render::Camera& camera) { camera.fieldOfView = 65; });
        eye.add<TurningEye>();
    });
}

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

Report measureFrame(const Run& run) {
    std::string why;
    const std::unique_ptr<window::Window> window =
        window::Window::open({.title = "Talmorix frame measurement", .size = kWindowSize}, why);
    if (!window) {
        return Report{}.add("error", fmt::format("the frame cannot be measured, because {}", why));
    }
    app::Environment environment = run.environment;
    environment.screenSize = window->drawableSize();
    app::Game game{environment};
    scene::World& world = game.world();
    // A map is measured from a turning eye until the match exists; without one the renderer's showcase stands in.
    drive::registerRenderShowcase(world.registry());
    const std::string scene = run.map.empty() ? std::string{drive::kRenderShowcase} : run.map;
    if (!world.loadScene(scene)) return Report{}.add("error", fmt::format("there is no map called \"{}\"", run.map));
    game.runFrame(0);
    if (!run.map.empty()) placeEye(world);

    render::FrameRenderer renderer;
    renderer.warmUp();
    auto& application = world.system<window::Application>();
    auto& input = world.system<input::Input>();
    auto& graphics = world.system<render::Graphics>();

    std::vector<double> frameMs;
    frameMs.reserve(4096);
    int drawCalls = 0;
    int triangles = 0;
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
        triangles = std::max(triangles, graphics.stats.triangles);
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
    return Report{}
        .add("scene", scene)
        .add("fps", fps)
        .add("median_ms", median)
        .add("p99_ms", percentile(frameMs, 0.99))
        .add("draw_calls", drawCalls)
        .add("triangles", triangles)
        .add("peak_rss_mib", peakResidentMebibytes())
        .add("fill_fps", fillFrames / fillElapsed);
}

} // namespace bench
