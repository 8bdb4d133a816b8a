/*
 * Keeps the process's noises in a ring, and registers a function that empties it and starts the
 * serial numbers again.
 */
#include "platform/bots/Noises.h"

#include "platform/core/ProcessState.h"

namespace bots {

std::array<Noise, Noises::kKept> Noises::kept_{};
std::uint64_t Noises::next_ = 0;

struct NoisesReset {
    static void reset() {
        Noises::kept_ = {};
        Noises::next_ = 0;
    }
};

namespace {
const core::ResetOnRestart resetNoises{NoisesReset::reset};
} // namespace

// With 64 slots, noise 64 lands in slot 0 and replaces noise 0.
void Noises::make(Noise noise) { kept_[next_++ % kKept] = std::move(noise); }

std::uint64_t Noises::next() { return next_; }

} // namespace bots
