/*
 * Reads a script from a file or standard input and has a Driver play it, with its output on
 * standard output. The exit status is 0 when the run succeeds and 1 when the script cannot be
 * read, the data folder is held by another or the run fails.
 */
#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "platform/core/Assets.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/storage/FolderLock.h"

#include <iostream>

int main(int argc, char** argv) {
    app::Environment environment{.clock = core::WallClock{core::WallClock{}.now()}, .hasSound = false};
    std::string scriptFile;

    app::CommandLine commandLine{"talmorix-drive", "Plays Talmorix by script, without a display."};
    commandLine.addSurroundings(environment);
    commandLine.addSeed(environment);
    commandLine.addNow(environment);
    commandLine.addArgument("SCRIPT", scriptFile, "The script's file, or - for standard input");
    if (const std::optional<int> status = commandLine.parse(argc, argv)) return *status;

    const std::optional<std::string> script =
        scriptFile == "-" ? std::string{std::istreambuf_iterator<char>{std::cin}, {}} : core::readFile(scriptFile);
    if (!script) {
        core::logError("The script {} cannot be read.", scriptFile);
        return 1;
    }

    // Declared outside the condition so that the temporary folder, made only when no data folder
    // was given, outlasts the lock and the driver.
    std::optional<core::TemporaryFolder> scratch;
    if (environment.dataFolder.empty()) environment.dataFolder = scratch.emplace().path();
    const storage::FolderLock lock{environment.dataFolder};
    if (lock.isHeldByAnother()) return 1;

    return drive::Driver{environment, std::cout}.run(*script) ? 0 : 1;
}
