#pragma once

#include "platform/scene/Object.h"

#include <deque>
#include <vector>

namespace bench {

// Measures how often bots make no progress: of the time in which a bot wanted to move, the share in which it gained
// under 0.5 m in 2 s. Fed once a frame with every living bot.
class StuckMeter {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Frames begin with `beginFrame`, then each living bot is given once.
    void beginFrame();
    void sample(scene::Object& bot);
    double share() const { return wanted_ > 0 ? stuck_ / wanted_ : 0.0; }

private:
    struct Track {
        core::Handle<scene::Object> bot;
        std::deque<core::Vec3> positions;
    };

    std::vector<Track> tracks_;
    double wanted_ = 0;
    double stuck_ = 0;
};

} // namespace bench
