// Writes the soldier's animation clips: talmorix-clips FOLDER (usually assets/animations/soldier).

#include "platform/character/ClipMaker.h"
#include "platform/core/Log.h"

#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        core::logError("Usage: talmorix-clips FOLDER");
        return 2;
    }
    const character::Skeleton* skeleton = character::Skeleton::load();
    if (!skeleton) return 1;
    const std::filesystem::path folder{argv[1]};
    std::filesystem::create_directories(folder);
    for (const character::MadeClip& clip : character::makeSoldierClips(*skeleton)) {
        std::ofstream file{folder / clip.file, std::ios::binary};
        file << clip.text;
        if (!file) {
            core::logError("{} cannot be written", (folder / clip.file).string());
            return 1;
        }
    }
    return 0;
}
