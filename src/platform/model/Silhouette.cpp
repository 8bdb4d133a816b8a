/*
 * Paints a model as a flat shape by projecting each part's triangles along the x axis and filling
 * them in one colour. `drawSilhouette` works out scale and position from the model's bounds at
 * rest, and `fillTriangle` sets the pixels. As all triangles share one ink, their order and
 * overlaps do not matter.
 */
#include "platform/model/Silhouette.h"

namespace model {
namespace {

float edgeFunction(core::Vec2 a, core::Vec2 b, core::Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

void fillTriangle(render::Image& image, core::Vec2 a, core::Vec2 b, core::Vec2 c, render::Pixel ink) {
    // Accepts either winding, since near and far sides face opposite ways once projected.
    // Triangles seen edge-on have no area and are skipped.
    if (edgeFunction(a, b, c) < 0) std::swap(b, c);
    if (edgeFunction(a, b, c) <= 0) return;
    const core::IVec2 size = image.size();
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(size.x - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(size.y - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const core::Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Pixels are tested at their centre, and the border counts as inside, so triangles
            // that share an edge leave no gap.
            if (edgeFunction(a, b, p) >= 0 && edgeFunction(b, c, p) >= 0 && edgeFunction(c, a, p) >= 0)
                image.at(x, y) = ink;
        }
}

} // namespace

void drawSilhouette(const ModelMesh& model, render::Image& image, render::Pixel ink, int margin) {
    const core::Vec2 room = core::Vec2{image.size() - 2 * margin};
    const core::Vec2 extent{model.boundsMax.z - model.boundsMin.z, model.boundsMax.y - model.boundsMin.y};
    if (room.x <= 0 || room.y <= 0 || extent.x <= 0 || extent.y <= 0) return;
    const float scale = std::min(room.x / extent.x, room.y / extent.y);
    // Centres the model: an image of 100 by 50 with margin 2 leaves 96 by 46; an extent of 0.8 by
    // 0.2 gives scale 120, a drawing of 96 by 24 and a start of (2, 13).
    const core::Vec2 start = core::Vec2{static_cast<float>(margin)} + (room - extent * scale) / 2.0f;
    const auto toImage = [&](core::Vec3 point) {
        return start + core::Vec2{point.z - model.boundsMin.z, model.boundsMax.y - point.y} * scale;
    };
    for (std::size_t index = 0; index < model.parts.size(); ++index) {
        const core::Mat4 rest = model.restTransform(static_cast<int>(index));
        const render::MeshData& mesh = model.parts[index].mesh;
        std::vector<core::Vec2> points;
        for (const render::Vertex& vertex : mesh.vertices)
            points.push_back(toImage(core::Vec3{rest * core::Vec4{vertex.position, 1}}));
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            fillTriangle(image, points[mesh.indices[i]], points[mesh.indices[i + 1]], points[mesh.indices[i + 2]], ink);
    }
}

} // namespace model
