// talmorix-bake [--out FOLDER] [--threads N] [MAP...]: bakes the light and the navigation meshes of the maps (all of
// them by default) into the folder (share/talmorix/baked beside the program by default). The build runs it.
#include "bake/BakeRun.h"
#include "platform/core/Assets.h"
#include "platform/level/MapFile.h"

#include <chrono>
#include <iostream>
#include <thread>

int main(int argc, char** argv) {
    std::filesystem::path folder = core::sharedFolder() / "baked";
    bake::BakeSettings settings;
    settings.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u));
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
    std::cout << fmt::format("{} baked, {} up to date, {} failed, in {:.1f} s\n", outcome.baked, outcome.upToDate,
                             outcome.failed, seconds);
    return outcome.failed == 0 ? 0 : 1;
}
