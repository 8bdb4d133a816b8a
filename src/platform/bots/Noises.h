#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

#include <array>
#include <cstdint>
#include <string>

namespace scene {
class Object;
}

namespace bots {

enum class NoiseKind { Step, Shot };

// Something that bots may hear: a step or a shot, where it was made and by whom. The maker's team is copied, since a
// maker that dies at once is re-tagged.
struct Noise {
    core::Vec3 position;
    NoiseKind kind = NoiseKind::Shot;
    core::Handle<scene::Object> maker;
    std::string makerTag;
    double madeAt = 0; // Game time.
};

// The noises of the last moments, for the whole process: the match, the player's gun and the bots all make them
// here, and each bot's hearing reads the ones it has not read yet when it next listens. Old noises are overwritten,
// so nothing grows as a match goes on.
//
//     bots::Noises::make({.position = muzzle, .kind = bots::NoiseKind::Shot, .maker = player, .makerTag =
//     player->tag()});
class Noises {
public:
    static constexpr int kKept = 64;

    static void make(Noise noise);

    // The serial number that the next noise will get; a reader keeps it to know where it stopped.
    static std::uint64_t next();

    // Calls the visitor with every noise from the serial number on that is still kept, oldest first.
    template <class Visitor>
    static void readFrom(std::uint64_t serial, Visitor&& visit) {
        const std::uint64_t end = next_;
        for (std::uint64_t at = std::max(serial, end > kKept ? end - kKept : 0); at < end; ++at)
            visit(kept_[at % kKept]);
    }

private:
    static std::array<Noise, kKept> kept_;
    static std::uint64_t next_;
    friend struct NoisesReset;
};

} // namespace bots
