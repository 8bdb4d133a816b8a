#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/storage/FolderLock.h"

#include <random>

int main(int argc, char** argv) {
    app::Environment environment{.dataFolder = app::userDataFolder(), .seed = std::random_device{}()};
    bool fullscreen = false;

    app::CommandLine commandLine{"talmorix", "A touch-first shooter with a weapon collection."};
    commandLine.addSurroundings(environment);
    commandLine.addFlag("--fullscreen", fullscreen, "Fill the screen instead of opening a window");
    if (const std::optional<int> status = commandLine.parse(argc, argv)) return *status;

    const storage::FolderLock lock{environment.dataFolder};
    if (lock.isHeldByAnother()) return 1;

    app::Game game{environment};
    game.runFrame(0);
}
