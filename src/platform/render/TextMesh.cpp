#include "platform/render/TextMesh.h"

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"

namespace render {
namespace {

// The middle of a capital or digit above the baseline, in ems, near enough for every face of the game; a line of
// numbers centres on it.
constexpr float kCapitalMiddle = 0.35f;

} // namespace

void TextMesh::build(EffectGeometry& geometry, const EffectView& view) {
    if (text.empty()) return;
    GlyphSource& source = world().system<Graphics>().glyphs();
    if (laidOut_ != text || laidOutBy_ != &source || laidOutGeneration_ != source.generation()) {
        extent_ = source.layout(text, glyphs_);
        laidOut_ = text;
        laidOutBy_ = &source;
        laidOutGeneration_ = source.generation();
    }
    const float shift = anchor == Anchor::Left ? 0 : anchor == Anchor::Centre ? -extent_.x / 2 : -extent_.x;
    const core::Mat4& matrix = object().worldMatrix();
    const auto place = [&](core::Vec2 em) {
        return core::Vec3{matrix * core::Vec4{(em.x + shift) * lineHeight, (em.y - kCapitalMiddle) * lineHeight, 0, 1}};
    };
    const Pixel tint = Pixel::from(color);
    geometry.begin(source.texture(), Blend::Transparent, glm::distance(view.position, object().position()));
    for (const GlyphQuad& glyph : glyphs_) {
        const core::Rect& area = glyph.area;
        const core::Rect& uv = glyph.uv;
        geometry.quad({place(area.min), {uv.min.x, uv.max.y}, tint}, {place({area.min.x, area.max.y}), uv.min, tint},
                      {place(area.max), {uv.max.x, uv.min.y}, tint}, {place({area.max.x, area.min.y}), uv.max, tint});
    }
}

} // namespace render
