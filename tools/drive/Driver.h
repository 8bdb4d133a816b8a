#pragma once

#include "app/Game.h"
#include "drive/Arguments.h"

#include <functional>
#include <ostream>

namespace drive {

inline constexpr float kFrameSeconds = 1.0f / 60;

// Plays the real game by script, at a simulated 60 frames a second. The wall clock moves with the frames.
class Driver {
public:
    using Command = std::function<void(Arguments&)>;

    // The game stands in its first scene when this returns. Whatever commands print goes to `output`.
    Driver(const app::Environment& environment, std::ostream& output);

    // Stops at the first command that fails, prints why, and gives false.
    bool run(std::string_view script);

    app::Game& game() { return game_; }
    scene::World& world() { return game_.world(); }
    std::ostream& output() { return output_; }

    // The name may be several words, such as "until scene".
    void addCommand(std::string name, Command command);

    void runFrames(int count);
    void wait(float seconds);

    // Runs frames until the condition holds. The limit is the line's next argument, if it has one.
    void waitUntil(const std::function<bool()>& condition, Arguments& rest);

private:
    void runLine(std::string_view line);

    app::Game game_;
    std::ostream& output_;
    std::vector<std::pair<std::string, Command>> commands_;
};

} // namespace drive
