/*
 * Gives every baked face of a map its own rectangle, or chart, in one square light map, and hashes
 * the result. Packing flattens each face onto two axes, tries to shelve the charts at the highest
 * density, and retries at lower ones until they fit; only then are the light map coordinates
 * written. The fingerprint covers those coordinates and the map size, so one taken before packing
 * differs from one taken after.
 */
#include "platform/level/LightmapAtlas.h"

#include "platform/core/Log.h"

#include <numeric>

namespace level {
namespace {

// Each step down in density when the charts do not fit.
constexpr float kDensityStep = 0.9f;

// One face laid flat: its vertices run from first up to but not including end, and low and extent
// bound them along the two axes. The mesh pointer reaches into the map, so the map's pieces and
// meshes must not be added to or moved while charts are in use.
struct Chart {
    render::MeshData* mesh;
    std::uint32_t first;
    std::uint32_t end;
    Vec3 along;
    Vec3 across;
    Vec2 low;
    Vec2 extent; // Metres.
    core::IVec2 texels;
    core::IVec2 corner;
};

// The face's plane, by Newell's method, so that a face of a turned outline gets its average normal.
Vec3 faceNormal(const render::MeshData& mesh, std::uint32_t first, std::uint32_t end) {
    Vec3 normal{0};
    for (std::uint32_t at = first; at < end; ++at) {
        const Vec3 a = mesh.vertices[at].position;
        const Vec3 b = mesh.vertices[at + 1 < end ? at + 1 : first].position;
        normal += Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    // A face without area has no usable sum to normalize, so its first vertex's normal stands in.
    return glm::length(normal) > 1e-8f ? glm::normalize(normal) : mesh.vertices[first].normal;
}

std::vector<Chart> chartsOf(MapGeometry& map) {
    std::vector<Chart> charts;
    for (Piece& piece : map.pieces) {
        for (PieceMesh& mesh : piece.meshes) {
            if (!isBaked(mesh.surface)) continue;
            for (std::size_t face = 0; face < mesh.faceStarts.size(); ++face) {
                const std::uint32_t first = mesh.faceStarts[face];
                // A face ends where the next one starts, and the last ends with the vertices, so
                // faceStarts must be in ascending order.
                const auto end = face + 1 < mesh.faceStarts.size()
                                     ? mesh.faceStarts[face + 1]
                                     : static_cast<std::uint32_t>(mesh.mesh.vertices.size());
                const Vec3 normal = faceNormal(mesh.mesh, first, end);
                // Near the vertical, the cross product with the up axis shrinks towards zero and
                // cannot be normalized reliably, so floors and ceilings take a fixed axis. Other
                // faces get a level one.
                const Vec3 along =
                    std::abs(normal.y) > 0.9f ? core::kRight : glm::normalize(glm::cross(core::kUp, normal));
                const Vec3 across = glm::normalize(glm::cross(normal, along));
                Vec2 low{1e9f};
                Vec2 high{-1e9f};
                for (std::uint32_t at = first; at < end; ++at) {
                    const Vec3 point = mesh.mesh.vertices[at].position;
                    const Vec2 flat{glm::dot(point, along), glm::dot(point, across)};
                    low = glm::min(low, flat);
                    high = glm::max(high, flat);
                }
                charts.push_back({&mesh.mesh, first, end, along, across, low, high - low, {}, {}});
            }
        }
    }
    return charts;
}

// Shelves of charts, tallest first. False if they do not fit the side.
bool shelve(std::vector<Chart>& charts, std::vector<std::size_t>& order, float density, int side) {
    for (Chart& chart : charts) {
        // Rounded up, and at least one texel, so that a sliver still gets a place: 2.5 m at 5
        // texels per metre is 12.5 and takes 13.
        chart.texels = {std::max(1, core::truncateToInt(std::ceil(chart.extent.x * density))),
                        std::max(1, core::truncateToInt(std::ceil(chart.extent.y * density)))};
    }
    // Charts of equal height keep their order, so the same map packs the same way each time, which
    // a repeatable fingerprint needs.
    std::ranges::stable_sort(order,
                             [&](std::size_t a, std::size_t b) { return charts[a].texels.y > charts[b].texels.y; });
    core::IVec2 cursor{0, 0};
    int shelfHeight = 0;
    for (const std::size_t index : order) {
        Chart& chart = charts[index];
        // The border lies on both sides of the chart, hence twice.
        const core::IVec2 footprint = chart.texels + core::IVec2{2 * kChartBorder};
        if (footprint.x > side) return false;
        // The row is full, so a new shelf starts above the tallest chart of this one. On a side of
        // 100, a footprint of 30 at x = 80 moves to x = 0.
        if (cursor.x + footprint.x > side) {
            cursor = {0, cursor.y + shelfHeight};
            shelfHeight = 0;
        }
        if (cursor.y + footprint.y > side) return false;
        chart.corner = cursor;
        cursor.x += footprint.x;
        shelfHeight = std::max(shelfHeight, footprint.y);
    }
    return true;
}

} // namespace

void packLightmap(MapGeometry& map, int side) {
    std::vector<Chart> charts = chartsOf(map);
    std::vector<std::size_t> order(charts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    float density = kMostTexelsPerMetre;
    // Each retry computes all texel sizes and corners afresh, so nothing is left over from a
    // failed attempt. The density goes to 0.9 of the start, then 0.81, and so on.
    while (!shelve(charts, order, density, side)) {
        density *= kDensityStep;
        if (density < 0.05f) {
            core::logError("the light map of {} cannot hold its {} faces", map.name, charts.size());
            // Giving up leaves the map's coordinates, density and light map size as they were.
            return;
        }
    }
    const Vec2 size{static_cast<float>(side)};
    for (const Chart& chart : charts) {
        for (std::uint32_t at = chart.first; at < chart.end; ++at) {
            render::Vertex& vertex = chart.mesh->vertices[at];
            const Vec2 flat{glm::dot(vertex.position, chart.along), glm::dot(vertex.position, chart.across)};
            // A chart with no extent along an axis would divide by zero, so its vertices all take
            // share 0.
            const Vec2 share{chart.extent.x > 0 ? (flat.x - chart.low.x) / chart.extent.x : 0,
                             chart.extent.y > 0 ? (flat.y - chart.low.y) / chart.extent.y : 0};
            // The share spans the texels inside the border: halfway along a 20-texel chart whose
            // corner is at 100 lies 110 plus the border.
            const Vec2 texel = Vec2{chart.corner + core::IVec2{kChartBorder}} + share * Vec2{chart.texels};
            vertex.lightmapUv = texel / size;
        }
    }
    map.texelsPerMetre = density;
    map.lightmapSize = {side, side};
}

// Mixes byte by byte, so the order of pieces, meshes and vertices counts as well as their values.
// Surfaces that are not baked are left out, and a change to them alone keeps the fingerprint.
std::uint64_t MapGeometry::fingerprint() const {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&](const void* bytes, std::size_t count) {
        for (std::size_t at = 0; at < count; ++at) {
            hash ^= static_cast<const std::uint8_t*>(bytes)[at];
            hash *= 1099511628211ull;
        }
    };
    for (const Piece& piece : pieces) {
        for (const PieceMesh& mesh : piece.meshes) {
            if (!isBaked(mesh.surface)) continue;
            for (const render::Vertex& vertex : mesh.mesh.vertices) {
                mix(&vertex.position, sizeof vertex.position);
                mix(&vertex.lightmapUv, sizeof vertex.lightmapUv);
                mix(&vertex.color, sizeof vertex.color);
            }
        }
    }
    // Hashed as raw bytes, so any padding inside the light's type would count too.
    mix(&light, sizeof light);
    mix(&lightmapSize, sizeof lightmapSize);
    return hash;
}

} // namespace level
