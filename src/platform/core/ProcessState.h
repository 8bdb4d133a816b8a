#pragma once

namespace core {

// Registers how some process-wide state returns to its defaults. Define one beside every static that play changes:
//
//     const core::ResetOnRestart resetScores{[] { scores = {}; }};
class ResetOnRestart {
public:
    explicit ResetOnRestart(void (*reset)());
};

// Puts all process-wide state back as it is when the process starts. No world may exist meanwhile.
void resetProcessState();

} // namespace core
