#include "platform/render/Effect.h"

#include "platform/render/Graphics.h"
#include "platform/scene/World.h"

namespace render {

void EffectGeometry::clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

void EffectGeometry::begin(const TexturePtr& texture, Blend blend, float distance, bool depthOffset) {
    const auto first = static_cast<std::uint32_t>(indices_.size());
    runs_.push_back({texture, blend, depthOffset, distance, first, 0});
}

void EffectGeometry::quad(const EffectVertex& a, const EffectVertex& b, const EffectVertex& c, const EffectVertex& d) {
    if (runs_.empty()) core::fail("an effect's quad came before its begin");
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c, d});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    runs_.back().indexCount += 6;
}

void Effect::onEnable() { world().system<Graphics>().add(*this); }
void Effect::onDisable() { world().system<Graphics>().remove(*this); }

} // namespace render
