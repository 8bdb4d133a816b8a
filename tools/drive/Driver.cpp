/*
 * Turns script lines into commands and steps the game frame by frame. The constructor has each
 * group of commands add itself to one list, then runs a first frame; run feeds lines to runLine,
 * which finds the command and calls it. Failures travel up as exceptions and are reported in run
 * alone.
 */
#include "drive/Driver.h"

#include "drive/AdCommands.h"
#include "drive/CameraCommand.h"
#include "drive/DrawCommands.h"
#include "drive/FirstPersonCommands.h"
#include "drive/MatchYard.h"
#include "drive/SoundCommands.h"
#include "drive/TableCommands.h"
#include "drive/UiCommands.h"
#include "drive/WorldCommands.h"
#include "drive/gallery/GalleryScenes.h"

namespace drive {
namespace {

constexpr float kDefaultLimitSeconds = 30;

// Rounds first, so that a quotient just under a whole number does not lose a frame: 0.5 s gives
// 30.
int framesIn(float seconds) { return core::truncateToInt(std::round(seconds / kFrameSeconds)); }

} // namespace

Driver::Driver(const app::Environment& environment, std::ostream& output) : game_(environment), output_(output) {
    addWorldCommands(*this);
    addUiCommands(*this);
    addDrawCommands(*this);
    addCameraCommand(*this);
    gallery::registerGalleryScenes(world().registry());
    registerMatchYard(world().registry());
    addFirstPersonCommands(*this);
    addAdCommands(*this);
    addSoundCommands(*this);
    addTableCommands(*this);
    runFrames(1);
}

bool Driver::run(std::string_view script) {
    int number = 0;
    for (const std::string_view line : core::split(script, "\n")) {
        ++number;
        try {
            runLine(line);
        } catch (const Failure& failure) {
            output_ << fmt::format("line {}: {}\nfailed: {}\nscene: {}\n", number, core::trimmed(line), failure.what(),
                                   world().sceneName());
            printVisibleTexts(*this);
            return false;
        }
    }
    return true;
}

void Driver::addCommand(std::string name, Command command) {
    commands_.emplace_back(std::move(name), std::move(command));
}

void Driver::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        game_.clock().advance(kFrameSeconds);
        game_.runFrame(kFrameSeconds);
    }
}

void Driver::wait(float seconds) { runFrames(framesIn(seconds)); }

void Driver::waitUntil(const std::function<bool()>& condition, Arguments& rest) {
    const float limit = rest.isEmpty() ? kDefaultLimitSeconds : rest.seconds();
    // The condition is tested before the limit, so one that already holds costs no frame, and one
    // that comes with the last allowed frame still counts.
    for (int framesLeft = framesIn(limit); !condition(); --framesLeft) {
        if (framesLeft == 0) throw Failure{fmt::format("it did not come within {} s", limit)};
        runFrames(1);
    }
}

void Driver::runLine(std::string_view line) {
    Arguments arguments{line};
    if (arguments.isEmpty()) return;
    // The first name that matches wins, in the order the commands were added.
    for (const auto& [name, command] : commands_) {
        if (!arguments.take(name)) continue;
        command(arguments);
        // Checked only after the command has run, so its effects stand even when the line then
        // fails.
        if (!arguments.isEmpty()) throw Failure{fmt::format("\"{}\" is one argument too many", arguments.text())};
        return;
    }
    throw Failure{"there is no such command"};
}

} // namespace drive
