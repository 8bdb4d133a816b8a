/*
 * Pairs the name of each measurement with the function that runs it, in one fixed table.
 */
#include "bench/Kinds.h"

#include "bench/BotsBench.h"
#include "bench/DressBench.h"
#include "bench/FrameBench.h"
#include "bench/IdleBench.h"
#include "bench/LoadBench.h"
#include "bench/SceneBench.h"
#include "bench/SimBench.h"
#include "bench/SoundBench.h"

#include <array>

namespace bench {

std::span<const Kind> kinds() {
    // Static, so that the array outlives the call and the span returned stays valid.
    static constexpr std::array kAll{
        Kind{"scene", measureScene}, Kind{"frame", measureFrame}, Kind{"load", measureLoad},
        Kind{"bots", measureBots},   Kind{"dress", measureDress}, Kind{"sim", measureSim},
        Kind{"sound", measureSound}, Kind{"idle", measureIdle},
    };
    return kAll;
}

} // namespace bench
