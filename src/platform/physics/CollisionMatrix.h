#pragma once

#include "platform/scene/Object.h"

#include <array>

namespace physics {

using scene::LayerMask;

// Which layers meet which. Every pair meets until told otherwise; the matrix is symmetric, so that both sides of a
// contact always agree.
class CollisionMatrix {
public:
    CollisionMatrix() { rows_.fill(scene::kAllLayers); }

    bool collide(int a, int b) const { return (rows_[a] >> b & 1) != 0; }
    void setCollide(int a, int b, bool collide);

    // The layers that layer meets.
    LayerMask mask(int layer) const { return rows_[layer]; }

private:
    std::array<LayerMask, scene::kLayerCount> rows_;
};

} // namespace physics
