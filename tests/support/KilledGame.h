#pragma once

#include "drive/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

// How many kills a killing test plays: its own number in every build, or TALMORIX_KILLS for a long run.
inline int killsToPlay(int inEveryBuild) {
    const char* kills = std::getenv("TALMORIX_KILLS");
    return kills ? std::max(1, std::atoi(kills)) : inEveryBuild;
}

// The real game on the environment's folder in a process of its own: `toReady` is played, then `keepPlaying` round
// after round, until the process is killed with SIGKILL `lifeMicroseconds` after it was ready. What it stored is all
// that is left, as after a phone's battery runs out; the caller reads the folder back.
inline testing::AssertionResult playUntilKilled(const app::Environment& environment, std::string_view toReady,
                                                const std::function<void(drive::Driver&)>& keepPlaying,
                                                long lifeMicroseconds) {
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) return testing::AssertionFailure() << "no pipe";
    const pid_t player = fork();
    if (player == 0) {
        close(ready[0]);
        std::ostringstream quiet;
        drive::Driver game{environment, quiet};
        if (!game.run(toReady)) _exit(2);
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(3);
        for (;;)
            keepPlaying(game);
    }
    close(ready[1]);
    char byte = 0;
    const bool wasReady = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (wasReady) usleep(static_cast<useconds_t>(lifeMicroseconds));
    ::kill(player, SIGKILL);
    waitpid(player, nullptr, 0);
    return wasReady ? testing::AssertionSuccess() : testing::AssertionFailure() << "the game did not get ready";
}

} // namespace support
