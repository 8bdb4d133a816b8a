/*
 * Writes a pair's bit into the rows of both layers, which keeps them symmetric; a layer out of
 * range logs an error and changes nothing.
 */
#include "platform/physics/CollisionMatrix.h"

namespace physics {

void CollisionMatrix::setCollide(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= scene::kLayerCount || b >= scene::kLayerCount) {
        return core::logError("there is no layer pair {} and {}", a, b);
    }
    const auto set = [collide](LayerMask& row, int bit) {
        row = collide ? row | LayerMask{1} << bit : row & ~(LayerMask{1} << bit);
    };
    set(rows_[a], b);
    set(rows_[b], a);
}

} // namespace physics
