/*
 * Bakes the walkable surface of a map into Detour data and stores it in a file.
 * `gatherNavGeometry` collects triangles in world space, `buildNavMesh` takes them through
 * Recast's stages (voxels, regions, outlines, polygons, heights) and packs the result as one tile,
 * and `saveNavMesh` and `loadNavMesh` write and read those bytes behind a short header. Each stage
 * needs the one before it, and the first that fails ends the build with a text that says why.
 */
#include "platform/bots/NavMeshBuild.h"

#include "platform/core/Assets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

namespace bots {
namespace {

// The first bytes of a saved file; `loadNavMesh` turns away a file that begins otherwise.
constexpr char kMagic[4] = {'T', 'N', 'A', 'V'};
// Only an equal number is accepted on loading, so raising it makes every earlier bake unusable
// until it is baked again.
constexpr std::uint32_t kFileVersion = 1;

// Detour's polygons have at most six corners; six keeps the polygon count and so the path searches small.
constexpr int kCornersPerPolygon = 6;

// The area and flag that every walkable polygon gets: the map has no surfaces of other kinds yet.
constexpr unsigned short kWalkableFlag = 1;

// Lets a `unique_ptr` release a Recast object through Recast's own free function, so that each
// early return in `buildNavMesh` frees what was built so far.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* pointer) const { Free(pointer); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

NavBuildResult failed(std::string problem) { return NavBuildResult{.problem = std::move(problem)}; }

} // namespace

// `size` is the full edge length, and the box is centred on the origin of `placement`. The winding
// matters: Recast takes a triangle's slope from its normal, so only a face that points upward can
// become walkable.
void NavGeometry::addBox(const Mat4& placement, Vec3 size) {
    const Vec3 h = size * 0.5f;
    const std::vector<Vec3> corners = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                                       {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    // Two triangles a face, each facing out of the box.
    static const std::vector<std::uint32_t> kFaces = {
        0, 3, 2, 0, 2, 1, // -z
        4, 5, 6, 4, 6, 7, // +z
        0, 4, 7, 0, 7, 3, // -x
        1, 2, 6, 1, 6, 5, // +x
        3, 7, 6, 3, 6, 2, // +y
        0, 1, 5, 0, 5, 4, // -y
    };
    addTriangles(placement, corners, kFaces);
}

void NavGeometry::addTriangles(const Mat4& placement, const std::vector<Vec3>& points,
                               const std::vector<std::uint32_t>& triangles) {
    // The triangles count from their own first point, so each index moves past the vertices
    // already here: after one box of 8 corners, the second box's 0, 3, 2 become 8, 11, 10.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3& point : points)
        vertices.push_back(Vec3{placement * core::Vec4{point, 1}});
    for (const std::uint32_t index : triangles)
        indices.push_back(first + index);
}

NavGeometry gatherNavGeometry(const scene::World& world, scene::LayerMask layers) {
    NavGeometry geometry;
    // Switched on rather than active, so that a scene's builder may gather its map before the scene wakes.
    for (const scene::Object* root : world.roots()) {
        if (!root->isActiveSelf()) continue;
        root->walk(scene::Inactive::Skip, [&](const scene::Object& object) {
            // The shift binds before the `&`, so this tests the bit of the object's layer: a mask
            // of 5 lets layers 0 and 2 through and stops layer 1.
            if ((layers >> object.layer() & 1) == 0) return true;
            for (const auto& behaviour : object.behaviours()) {
                if (!behaviour->isEnabled()) continue;
                if (const auto* box = dynamic_cast<const physics::BoxCollider*>(behaviour.get())) {
                    // Triggers stop nobody, and a box that belongs to a body is left out, so
                    // neither is baked into the map.
                    if (box->isTrigger() || box->body()) continue;
                    // The box's centre is an offset in the object's own space, so it is applied
                    // before the world matrix and turns and scales with the object.
                    geometry.addBox(object.worldMatrix() * glm::translate(Mat4{1}, box->center()), box->size());
                } else if (const auto* renderer = dynamic_cast<const render::MeshRenderer*>(behaviour.get())) {
                    // Only static meshes count. An object with both a box and a static mesh adds
                    // the triangles of both.
                    if (!renderer->isStatic() || !renderer->mesh()) continue;
                    const render::MeshData& mesh = renderer->mesh()->data();
                    std::vector<Vec3> points;
                    points.reserve(mesh.vertices.size());
                    for (const render::Vertex& vertex : mesh.vertices)
                        points.push_back(vertex.position);
                    geometry.addTriangles(object.worldMatrix(), points, mesh.indices);
                }
            }
            return true;
        });
    }
    return geometry;
}

NavBuildResult buildNavMesh(const NavGeometry& geometry, const NavBuildSettings& settings) {
    if (geometry.empty()) return failed("there is nothing to walk on");
    if (geometry.indices.size() % 3 != 0) return failed("the triangle list is not made of whole triangles");
    // Recast does not check indices itself and would read past the vertices.
    for (const std::uint32_t index : geometry.indices) {
        if (index >= geometry.vertices.size()) return failed("a triangle refers to a corner that does not exist");
    }

    rcContext context{false};
    // Recast reads the corners as a flat run of floats, three to a vertex, so `Vec3` must stay
    // three packed floats.
    const auto* vertices = &geometry.vertices.front().x;
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
    std::vector<int> triangles(geometry.indices.begin(), geometry.indices.end());

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Recast counts these in cells, and the rounding leans to the careful side: height and radius
    // go up, the climb goes down. With cells of 0.25 m each way, a height of 1.8 m becomes 8
    // cells, a radius of 0.3 m becomes 2, and a climb of 0.4 m becomes 1.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas are turned from square metres into cells, hence the division by the cell's area: at
    // 0.25 m, the 20 square metres below become 320 cells. Regions under the merge size are joined
    // to a neighbour where possible.
    config.minRegionArea = static_cast<int>(settings.minIslandArea / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(20 / (config.cs * config.cs));
    config.maxVertsPerPoly = kCornersPerPolygon;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    // The grid is fitted to the geometry, so one far-off object enlarges the whole field and the
    // memory it takes.
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    Heightfield solid{rcAllocHeightfield()};
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        return failed("the map is too large to sample");
    // Must start at zero, which is Recast's mark for not walkable: the next call writes only to
    // the triangles that are flat enough.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles.data(), triangleCount,
                            areas.data());
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles.data(), areas.data(), triangleCount, *solid,
                              config.walkableClimb))
        return failed("the triangles cannot be sampled");
    // The order matters. The first filter makes low steps such as kerbs walkable again and would
    // undo the ledge filter if it ran after it; the last one removes floor without enough headroom
    // for the agent.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact{rcAllocCompactHeightfield()};
    // The `||` chain runs these steps in order and stops at the first failure. The area is shrunk
    // by the agent's radius first, so that the agent's centre can follow the edge without its body
    // entering a wall; the distance field then has to exist before the regions are grown from it.
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        return failed("the walkable area cannot be divided into regions");
    // The later stages read only the compact field, so the voxels' memory is given back early.
    solid.reset();

    ContourSet contours{rcAllocContourSet()};
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return failed("the outlines of the walkable area cannot be traced");
    PolyMesh polygons{rcAllocPolyMesh()};
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return failed("the walkable area cannot be made into polygons");
    PolyMeshDetail detail{rcAllocPolyMeshDetail()};
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return failed("the heights of the walkable area cannot be sampled");
    if (polygons->npolys == 0) return failed("nothing in the map is walkable");
    // Detour holds corner indices in 16 bits and refuses this many; the test here gives a clearer
    // reason than the failure further down.
    if (polygons->nverts >= 0xffff) return failed("the walkable area has too many corners for one piece");

    // Recast leaves the flags at zero, and Detour's standard filter passes only polygons that
    // share a flag with it, so without this step no path would be found.
    for (int polygon = 0; polygon < polygons->npolys; ++polygon) {
        if (polygons->areas[polygon] == RC_WALKABLE_AREA) polygons->flags[polygon] = kWalkableFlag;
    }

    // What is not set below stays zero: no off-mesh links, and a tile at 0, 0.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, unlike the cell counts of the same names in `config`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) return failed("the navigation data cannot be written");
    NavBuildResult result;
    result.data.bytes.assign(bytes, bytes + size);
    result.polygons = polygons->npolys;
    // Detour allocated the block, so its own function must free it, after the bytes were copied
    // into the result.
    dtFree(bytes);
    return result;
}

bool saveNavMesh(const NavMeshData& data, const std::filesystem::path& file, std::string& why) {
    std::ofstream out{file, std::ios::binary | std::ios::trunc};
    const auto size = static_cast<std::uint32_t>(data.bytes.size());
    out.write(kMagic, sizeof kMagic);
    out.write(reinterpret_cast<const char*>(&kFileVersion), sizeof kFileVersion);
    out.write(reinterpret_cast<const char*>(&size), sizeof size);
    out.write(reinterpret_cast<const char*>(data.bytes.data()), static_cast<std::streamsize>(size));
    // Closed before the test, because buffered bytes may fail to reach the disk only now. A file
    // that could not be opened fails the same test, since the writes to it did nothing.
    out.close();
    if (!out) {
        why = fmt::format("{} cannot be written", file.string());
        return false;
    }
    return true;
}

std::optional<NavMeshData> loadNavMesh(const std::filesystem::path& file, std::string& why) {
    const std::optional<std::string> text = core::readFile(file);
    if (!text) {
        why = fmt::format("{} cannot be read", file.string());
        return std::nullopt;
    }
    // 4 bytes of mark, then 4 each of version and size: 12 in all, in the order in which
    // `saveNavMesh` writes them.
    constexpr std::size_t kHeader = sizeof kMagic + 2 * sizeof(std::uint32_t);
    std::uint32_t version = 0;
    std::uint32_t size = 0;
    // A shorter file leaves both numbers at zero, which is never reported, since the next test
    // turns it away first. Copying avoids reading numbers from an address that may not be aligned
    // for them.
    if (text->size() >= kHeader) {
        std::memcpy(&version, text->data() + sizeof kMagic, sizeof version);
        std::memcpy(&size, text->data() + sizeof kMagic + sizeof version, sizeof size);
    }
    if (text->size() < kHeader || std::memcmp(text->data(), kMagic, sizeof kMagic) != 0) {
        why = fmt::format("{} holds no navigation data", file.string());
        return std::nullopt;
    }
    if (version != kFileVersion) {
        why = fmt::format("{} is of version {}, and this game reads version {}: bake it again", file.string(), version,
                          kFileVersion);
        return std::nullopt;
    }
    // The size must match exactly, so extra bytes at the end are refused as well: a file of 100
    // bytes has to announce 88.
    if (text->size() - kHeader != size) {
        why = fmt::format("{} is cut short", file.string());
        return std::nullopt;
    }
    NavMeshData data;
    data.bytes.assign(text->begin() + kHeader, text->end());
    return data;
}

} // namespace bots
