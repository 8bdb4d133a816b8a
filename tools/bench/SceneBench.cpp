/*
 * Times World::runFrame on scenes filled with behaviours that do nothing. measureScene runs three
 * cases through measure, which builds a world, warms it up, times rounds of frames and returns the
 * cheapest mean with the number of behaviours ticking for Update. Setting the idle case beside the
 * updating one separates the cost of carrying a behaviour from that of calling it.
 */
#include "bench/SceneBench.h"

#include "platform/scene/World.h"

#include <algorithm>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Enough frames that a round takes milliseconds, so that the clock's own cost disappears in it.
constexpr int kFramesPerRound = 2000;
constexpr int kRounds = 7;
constexpr int kWarmUpFrames = 120;
constexpr float kFrameSeconds = 1.0f / 60;

// Overrides no recurring hook, as most of a scene's behaviours do.
class Idle : public scene::Behaviour {};

// Overriding the hook, even with an empty body, is what sets this apart from Idle: the time
// measured is that of the call.
class EmptyUpdate : public scene::Behaviour {
    void onUpdate() override {}
};

struct Measured {
    double frameMs;
    std::size_t visited;
};

template <class Filler>
Measured measure(int count, const Run& run) {
    scene::World world;
    scene::Object& holder = world.create("holder");
    for (int i = 0; i < count; ++i)
        holder.addChild("item").add<Filler>();
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        world.runFrame(kFrameSeconds);

    // Stays infinite if no time is left for even one round; Report then writes the figure as null.
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < kRounds && run.hasTimeLeft(std::chrono::seconds{1}); ++round) {
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < kFramesPerRound; ++frame)
            world.runFrame(kFrameSeconds);
        const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
        // Other work on the machine tends to lengthen a round, so the smallest mean is the least
        // disturbed one.
        best = std::min(best, spent.count() / kFramesPerRound);
    }
    return {best, world.tickingCount(scene::Tick::Update)};
}

} // namespace

Report measureScene(const Run& run) {
    const Measured empty = measure<Idle>(0, run);
    const Measured idle = measure<Idle>(10000, run);
    const Measured updating = measure<EmptyUpdate>(2000, run);
    return Report{}
        .add("empty_world_ms", empty.frameMs)
        .add("idle_10000_ms", idle.frameMs)
        .add("idle_10000_visited", idle.visited)
        .add("empty_update_2000_ms", updating.frameMs)
        .add("empty_update_2000_visited", updating.visited)
        .add("frames", kFramesPerRound);
}

} // namespace bench
