#pragma once

#include "platform/core/Color.h"
#include "platform/level/Surface.h"
#include "platform/render/MeshData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What a map file turns into: plain data, made the same way every time, so that the game and the light baker see the
// same triangles and the baked light fits them. World space, metres; the playable ground lies at y = 0.
namespace level {

using core::Vec2;
using core::Vec3;

// A solid box of the map: walls, floors, ramps, cover. The physics world and the sight tests see these.
struct Solid {
    Vec3 centre;
    Vec3 size; // Full size along the box's own axes.
    core::Quat rotation;
    bool seeThrough = false; // A fence or a railing: it stops walkers, not sight or shots.
    // Drawn walls close it on every side, such as the body of a closed building, so the renderer may leave out
    // whatever lies wholly behind it.
    bool enclosed = false;
};

// Where a piece's meshes belong. Decoration can be switched off by the settings; it has no colliders, so the game
// plays the same without it.
enum class Layer { World, Decals, Effects };

// One surface of one piece. Its faces are runs of vertices, each flat or nearly so; baked surfaces carry their
// light-map coordinates, one rectangle of the light map for each face.
struct PieceMesh {
    Surface surface = Surface::Plain;
    render::MeshData mesh;
    std::vector<std::uint32_t> faceStarts; // The first vertex of each face.
};

struct Piece {
    std::string name; // The piece's kind and its number in the file, such as "house 12".
    Layer layer = Layer::World;
    std::vector<PieceMesh> meshes; // At most one for each surface.
};

// A place where a participant of a side comes into the match, standing on the ground.
struct SpawnPlace {
    Vec3 position;
    float yaw = 0;
};

// The sky of a map, as the light baker and the renderer both use it.
struct MapLight {
    Vec3 towardsSun{-0.4f, 0.75f, -0.5f};
    core::Color sun = core::Color::fromHex(0xFFF1D6);
    float sunStrength = 0.85f;
    core::Color zenith = core::Color::fromHex(0x3C8FE0);
    core::Color horizon = core::Color::fromHex(0xBFE0F5);
    core::Color ground = core::Color::fromHex(0x8C8A80);
    float skyStrength = 0.6f;
    float cloudCover = 0.45f;
    core::Color haze = core::Color::fromHex(0xCFE3F0);
    float hazeDistance = 220;
};

// Something that the map asks for beside its meshes.
struct Feature {
    enum class Kind { Snowfall, FountainWater, AmbientSound, Target, RandomSounds, Doorway, Billboard, BreakingGround };
    Kind kind = Kind::AmbientSound;
    Vec3 position;
    float yaw = 0;     // Degrees; a doorway faces out of its building.
    float size = 1;    // A doorway's width, in metres.
    std::string sound; // A sound recipe, for ambient sound.
    // For sounds now and then: their recipes, and the shortest and longest wait between them, in seconds.
    std::vector<std::string> sounds;
    Vec2 interval{0, 0};
    // A billboard's board, `size` metres wide at `position`, its face and rim colours and the word on it. Breaking
    // ground: a round deck of `size` metres' radius whose top lies at `position`, cut into `rings` rings that break
    // away from the outside in, over water `depth` metres below its top.
    core::Color tint = core::kWhite;
    core::Color accent = core::kWhite;
    std::string text;
    Surface surface = Surface::Plain;
    int rings = 0;
    float depth = 0;
};

// Where the map's own picture is taken from: the eye, and where it looks (degrees).
struct Viewpoint {
    Vec3 position{0, 1.7f, 0};
    float yaw = 0;
    float pitch = 0;
};

struct MapGeometry {
    std::string name;
    Vec2 size;                // The playable area, x by z, centred on the origin.
    float texelsPerMetre = 0; // Of the light map, once it is packed.
    core::IVec2 lightmapSize{0, 0};
    MapLight light;
    std::vector<Piece> pieces;
    std::vector<Solid> solids;
    std::array<std::vector<SpawnPlace>, 2> spawns; // Side 1, then side 2.
    std::vector<Feature> features;
    Viewpoint picture;

    // Of every baked vertex and its light-map coordinates: light baked for other geometry does not fit.
    std::uint64_t fingerprint() const;
};

} // namespace level
