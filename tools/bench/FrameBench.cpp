#include "bench/FrameBench.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "bench/FreshMatch.h"
#include "drive/RenderShowcase.h"
#include "platform/first_person/Autopilot.h"
#include "platform/input/Input.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Window.h"

#include <sys/resource.h>

#include <cmath>
#include <optional>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr core::IVec2 kWindowSize{1280, 720};

// Long enough for a steady median and a meaningful 99th percentile, short enough to leave room in the 25 s budget.
constexpr double kSceneSeconds = 10;
constexpr double kFillSeconds = 4;
constexpr int kTurns = 10;

// Frames left out at the start, while caches and the driver settle.
constexpr int kSettlingFrames = 30;

// A map is measured in the match that a player plays on it: five against five, hard, deathmatch, the player's side
// chosen with a finger on the choice of side, and then played by the autopilot, so the HUD, the gun in hand, the
// bots and their fights are all in the figures.
constexpr int kSideSize = 5;
constexpr int kHard = 3;
constexpr float kFrameSeconds = 1.0f / 60;
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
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
    // Without a map the renderer's showcase stands in.
    const std::string scene = run.map.empty() ? std::string{drive::kRenderShowcase} : run.map;
    std::optional<app::Game> showcase;
    std::optional<FreshMatch> match;
    if (run.map.empty()) {
        showcase.emplace(environment);
        drive::registerRenderShowcase(showcase->world().registry());
        showcase->world().loadScene(scene);
        showcase->runFrame(0);
    } else {
        match.emplace(environment, MatchSetup{.mode = "DeathMatch",
                                              .map = run.map,
                                              .team1Size = kSideSize,
                                              .team2Size = kSideSize,
                                              .difficulty = kHard,
                                              .sideTapped = true});
        if (!match->manager())
            return Report{}.add("error", fmt::format("the frame cannot be measured, because {}", match->failure()));
        first_person::Autopilot* pilot = first_person::Autopilot::of(match->world());
        if (!pilot) return Report{}.add("error", "the match has no touch controls for the autopilot to play with");
        pilot->setOn(true);
    }
    app::Game& game = match ? match->game() : *showcase;
    scene::World& world = game.world();

    render::FrameRenderer renderer;
    renderer.warmUp();
    app::FrameLoop frames{game, renderer, *window};
    auto& application = world.system<window::Application>();
    auto& input = world.system<input::Input>();
    auto& graphics = world.system<render::Graphics>();
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        window->handleEvents(application, input);
        frames.step(kFrameSeconds);
    }

    // The scene and the fill test take turns, so that both see the same load of a busy machine. The first frame
    // after the fill test is left out of the scene's frames, as it still shows the fill test's picture.
    std::vector<double> frameMs;
    frameMs.reserve(4096);
    int drawCalls = 0;
    int triangles = 0;
    double sceneElapsed = 0;
    int fillFrames = 0;
    double fillElapsed = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        const Clock::time_point sceneStart = Clock::now();
        Clock::time_point last = sceneStart;
        for (int frame = 0; std::chrono::duration<double>(last - sceneStart).count() < kSceneSeconds / kTurns;
             ++frame) {
            window->handleEvents(application, input);
            frames.step(kFrameSeconds);
            const Clock::time_point now = Clock::now();
            if (frame > 0) {
                frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
                sceneElapsed += std::chrono::duration<double>(now - last).count();
            }
            drawCalls = std::max(drawCalls, graphics.stats.drawCalls);
            triangles = std::max(triangles, graphics.stats.triangles);
            last = now;
        }
        window->present();
        const Clock::time_point fillStart = Clock::now();
        double elapsed = 0;
        for (; elapsed < kFillSeconds / kTurns; ++fillFrames) {
            renderer.drawFillTest({0, window->drawableSize()});
            window->present();
            elapsed = std::chrono::duration<double>(Clock::now() - fillStart).count();
        }
        fillElapsed += elapsed;
    }

    const double median = percentile(frameMs, 0.5);
    const double fps = sceneElapsed > 0 ? static_cast<double>(frameMs.size()) / sceneElapsed : 0;
    const double fillFps = fillElapsed > 0 ? fillFrames / fillElapsed : 0;
    return Report{}
        .add("scene", scene)
        .add("fps", fps)
        .add("median_ms", median)
        .add("p99_ms", percentile(frameMs, 0.99))
        .add("draw_calls", drawCalls)
        .add("triangles", triangles)
        .add("peak_rss_mib", peakResidentMebibytes())
        .add("fill_fps", fillFps)
        .add("fill_units", fps > 0 ? fillFps / fps : 0);
}

} // namespace bench
