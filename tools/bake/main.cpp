// talmorix-bake [--out FOLDER] [--threads N] [MAP...]: bakes the light and the navigation meshes of the maps (all of
// them by default) into the folder (share/talmorix/baked beside the program by default). The build runs it, and it
// bakes on as many threads as the build runs jobs unless --threads says otherwise.
#include "bake/BakeRun.h"
#include "bake/BuildJobs.h"
#include "platform/core/Assets.h"
#include "platform/level/MapFile.h"

#include <chrono>
#include <iostream>

int main(int argc, char** argv) {
    std::filesystem::path folder = core::sharedFolder() / "baked";
    bake::BakeSettings settings;
    settings.threads = bake::buildParallelLevel();
    std::vector<std::string> maps;
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (argument == "--out" && at + 1 < argc) {
            folder = argv[++at];
        } else if (argument == "--threads" && at + 1 < argc) {
            settings.threads = std::clamp(std::atoi(argv[++at]), 1, 64);
        } else if (argument.starts_with("-")) {
            std::cerr << "usage: talmorix-bake [--out FOLDER] [--threads N] [MAP...]\n";
            return 2;
        } else {
            maps.emplace_back(argument);
        }
    }
    if (maps.empty()) maps = level::mapNames();
    const auto start = std::chrono::steady_clock::now();
    const bake::BakeOutcome outcome = bake::bakeMaps(maps, folder, settings, std::cout);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << fmt::format("{} baked, {} up to date, {} failed, in {:.1f} s on {} threads\n", outcome.baked,
                             outcome.upToDate, outcome.failed, seconds, settings.threads);
    return outcome.failed == 0 ? 0 : 1;
}
