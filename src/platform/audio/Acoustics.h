#pragma once

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <array>
#include <string_view>

// What the place is like to the ears: what a walker's feet land on, and which way a sound finds to the listener. The
// map provides one; without it every step lands on stone and every sound goes straight to the ears.
namespace audio {

enum class Ground { Stone, Sand, Snow, Metal, Wood, Water };
constexpr auto enumNames(Ground) {
    return std::to_array<std::string_view>({"stone", "sand", "snow", "metal", "wood", "water"});
}

// How a placed sound reaches the listener: from where it seems to come, and how much of it is muffled by walls
// (0 is in the open, 1 wholly behind a wall).
struct SoundPath {
    core::Vec3 from;
    float muffled = 0;
};

class Acoustics : public scene::Behaviour {
public:
    // What the ground is under feet standing here.
    virtual Ground groundAt(core::Vec3 feet) const = 0;

    // The way from a sound to the ears; straight by default.
    virtual SoundPath pathTo(core::Vec3 sound, core::Vec3 /*ears*/) const { return {sound, 0}; }

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace audio
