/*
 * Gathers the quads of effects into shared vertex and index lists, cut into runs. The calls go
 * clear, then begin before each effect's quads, then sortForDrawing, which reorders the indices
 * and leaves the vertices in place. Effects join and leave the graphics system as they are enabled
 * and disabled.
 */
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
    // Two triangles share the diagonal from a to c: with base 8 they are 8, 9, 10 and 8, 10, 11.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    runs_.back().indexCount += 6;
}

void EffectGeometry::sortForDrawing() {
    // Being stable, the sort keeps runs at equal distance in the order they were begun.
    std::ranges::stable_sort(runs_, [](const Run& a, const Run& b) {
        if (a.depthOffset != b.depthOffset) return a.depthOffset;
        return a.distance > b.distance;
    });
    sortedIndices_.clear();
    sortedRuns_.clear();
    for (const Run& run : runs_) {
        if (run.indexCount == 0) continue;
        const auto first = static_cast<std::uint32_t>(sortedIndices_.size());
        const auto from = indices_.begin() + run.firstIndex;
        sortedIndices_.insert(sortedIndices_.end(), from, from + run.indexCount);
        Run* last = sortedRuns_.empty() ? nullptr : &sortedRuns_.back();
        // Only neighbours merge: looks A, A, B, A become three runs, since joining the last A to
        // the first would draw it before B.
        if (last && last->texture == run.texture && last->blend == run.blend && last->depthOffset == run.depthOffset) {
            last->indexCount += run.indexCount;
        } else {
            sortedRuns_.push_back(run);
            sortedRuns_.back().firstIndex = first;
        }
    }
    std::swap(indices_, sortedIndices_);
    std::swap(runs_, sortedRuns_);
}

void Effect::onEnable() { world().system<Graphics>().add(*this); }
void Effect::onDisable() { world().system<Graphics>().remove(*this); }

} // namespace render
