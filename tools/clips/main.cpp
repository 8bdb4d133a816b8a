// Writes the soldier's animation clips: talmorix-clips FOLDER (usually assets/animations/soldier).

#include "app/CommandLine.h"
#include "clips/ClipMaker.h"
#include "platform/core/Log.h"

#include <filesystem>
#include <fstream>

// Writes each clip made from the loaded skeleton to its own file in the folder given. The first
// file that fails ends the run with status 1, and the clips written before it stay on disk.
int main(int argc, char** argv) {
    std::string folderName;
    app::CommandLine commandLine{"talmorix-clips",
                                 "Writes the soldier's animation clips from the skeleton and the gaits into FOLDER "
                                 "(usually assets/animations/soldier)."};
    commandLine.addArgument("FOLDER", folderName, "Where the clips go; it is made if it does not exist");
    if (const std::optional<int> status = commandLine.parse(argc, argv)) return *status;

    const character::Skeleton* skeleton = character::Skeleton::load();
    if (!skeleton) return 1;
    const std::filesystem::path folder{folderName};
    std::filesystem::create_directories(folder);
    for (const clips::MadeClip& clip : clips::makeSoldierClips(*skeleton)) {
        // Binary mode keeps the line feeds as they are in the text on every platform.
        std::ofstream file{folder / clip.file, std::ios::binary};
        file << clip.text;
        // A failed open also shows here, because writing to a stream that did not open leaves it
        // failed.
        if (!file) {
            core::logError("{} cannot be written", (folder / clip.file).string());
            return 1;
        }
    }
    return 0;
}
