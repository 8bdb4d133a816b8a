#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Object.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace scene {
class World;
}

// Building the walkable surface of a map, as stages over plain data: gather the map's triangles, build the
// navigation data from them, and save or load that data. `tools/bake` runs these ahead of time so that the game only
// loads; tests and the developers' arena build at run time.
namespace bots {

using core::Mat4;
using core::Vec3;

// Triangles in world space that agents walk on or bump into, three indices each.
struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;

    // A box of the full size, placed by the matrix.
    void addBox(const Mat4& placement, Vec3 size);
    void addTriangles(const Mat4& placement, const std::vector<Vec3>& vertices,
                      const std::vector<std::uint32_t>& indices);
    bool empty() const { return indices.empty(); }
};

// The walker the surface is made for, and how finely it is sampled. Metres and degrees.
struct NavBuildSettings {
    float agentRadius = 0.4f; // A soldier's half width: the surface keeps this far from walls.
    float agentHeight = 1.8f; // Lower ceilings are not walkable.
    float agentClimb = 0.45f; // A step or kerb that is walked up without a ramp.
    float maxSlope = 46;      // Ramps up to this are walked.
    float cellSize = 0.2f;    // Half the agent's radius keeps doorways open.
    float cellHeight = 0.1f;
    float minIslandArea = 4; // Square metres; smaller patches, such as box tops, are dropped.
};

// The navigation data as the runtime reads it. It is a build product and never checked in.
struct NavMeshData {
    std::vector<std::uint8_t> bytes;
    bool empty() const { return bytes.empty(); }
};

struct NavBuildResult {
    NavMeshData data;
    int polygons = 0;
    std::string problem; // Empty when the build worked.

    bool ok() const { return problem.empty(); }
};

// The static geometry of the world's switched-on objects on the layers: the colliders that no body moves and that are
// no triggers (boxes), and the static mesh renderers.
NavGeometry gatherNavGeometry(const scene::World& world, scene::LayerMask layers = scene::kAllLayers);

NavBuildResult buildNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings = {});

// The file holds a short header that names it and its version, then the data. A file that is not one, or of another
// version, is refused with the reason.
bool saveNavMesh(const NavMeshData& data, const std::filesystem::path& file, std::string& why);
std::optional<NavMeshData> loadNavMesh(const std::filesystem::path& file, std::string& why);

} // namespace bots
