#pragma once

#include "platform/audio/Acoustics.h"
#include "platform/level/MapGeometry.h"

#include <unordered_map>
#include <vector>

// The map to the ears, on its root while it stands: which surface each walkable face is made of, so that steps on
// sand sound of sand, and which roofs have doorways, so that a sound made indoors reaches the open air (and the other
// way) through the nearest doorway, muffled.
namespace level {

// What a step on a surface of the map sounds like.
audio::Ground groundOf(Surface surface);

class MapAcoustics : public audio::Acoustics {
public:
    // Reads the faces before the map's meshes move into their renderers.
    void build(const MapGeometry& map);

    audio::Ground groundAt(core::Vec3 feet) const override;
    audio::SoundPath pathTo(core::Vec3 sound, core::Vec3 ears) const override;

    // The room (a roof with a doorway) over a point, or -1 in the open.
    int roomAt(core::Vec3 point) const;

private:
    struct Floor {
        std::array<core::Vec2, 3> corners; // x and z
        core::Vec3 point, normal;          // Its plane.
        audio::Ground ground = audio::Ground::Stone;
    };
    struct Roof {
        core::Vec3 centre;
        core::Vec2 half;
        core::Quat toLocal;
        float underside = 0;
    };
    struct Doorway {
        core::Vec3 position;
        int room = -1;
    };

    static std::int64_t cellOf(int x, int z) {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
    }

    std::vector<Floor> floors_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells_;
    std::vector<Roof> rooms_;
    std::vector<Doorway> doorways_;
};

} // namespace level
