#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/input/Input.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/storage/FolderLock.h"
#include "platform/window/Window.h"

#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// While paused, the window looks for its return this often.
constexpr int kPausedWaitMilliseconds = 100;

// The game's log, in the data folder: a player's terminal hears only of errors.
constexpr std::string_view kLogFileName = "talmorix.log";

// The loading screen's colour, the theme's ground.
constexpr core::Color kLoadingColor = core::Color::fromHex(0x0E141B);

// Draws frames until the player quits: input, one game frame with the last picture shown after it, this frame's
// picture, then a wait for the frame cap. The game hears of every change of focus, so that it saves on the way into
// the background.
void play(app::Game& game, window::Window& window) {
    auto& application = game.world().system<window::Application>();
    auto& input = game.world().system<input::Input>();
    auto& graphics = game.world().system<render::Graphics>();

    render::FrameRenderer renderer;
    render::FrameRenderer::showColor(kLoadingColor, {0, window.drawableSize()});
    window.present();
    app::FrameLoop frames{game, renderer, window};
    // The start and the splash hold the screen for seconds and need only the overlay's program, so the others are
    // compiled behind them, for the picture that the frame loop draws into.
    renderer.warmUpInBackground();

    Clock::time_point last = Clock::now();
    bool hadFocus = application.hasFocus();
    while (!application.wantsToQuit()) {
        window.handleEvents(application, input);
        if (application.hasFocus() != hadFocus) game.setFocus(application.hasFocus());
        hadFocus = application.hasFocus();
        if (window.isPaused()) {
            window.waitForEvents(kPausedWaitMilliseconds);
            last = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        frames.step(std::chrono::duration<float>(now - last).count());
        last = now;
        const auto frameLength = std::chrono::duration<double>(1.0 / graphics.targetFrameRate());
        std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(frameLength));
    }
}

} // namespace

int main(int argc, char** argv) {
    app::Environment environment{.dataFolder = app::userDataFolder(), .seed = std::random_device{}()};
    bool fullscreen = false;

    app::CommandLine commandLine{"talmorix", "A touch-first shooter with a weapon collection."};
    commandLine.addSurroundings(environment);
    commandLine.addFlag("--fullscreen", fullscreen, "Fill the screen instead of opening a window");
    if (const std::optional<int> status = commandLine.parse(argc, argv)) return *status;

    const storage::FolderLock lock{environment.dataFolder};
    if (lock.isHeldByAnother()) return 1;
    // Only once the folder is ours, so that a refused second copy leaves the running one's log alone.
    const core::LogFile logFile{environment.dataFolder / kLogFileName};

    std::string why;
    const std::unique_ptr<window::Window> window =
        window::Window::open({.title = "Talmorix", .size = environment.screenSize, .fullscreen = fullscreen}, why);
    if (!window) {
        core::logError("Talmorix cannot start, because {}.", why);
        return 1;
    }
    environment.screenSize = window->drawableSize();
    app::Game game{environment};
    play(game, *window);
    // A save that failed has been told to the player; the exit status says so too.
    return game.shutdown() ? 0 : 1;
}
