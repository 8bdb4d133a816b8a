#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletWorld.h"

namespace physics {

void BoxCollider::setSize(Vec3 size) {
    if (std::exchange(size_, size) != size) reshape();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale, bool) {
    const Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3{1e-3f});
    auto box = std::make_unique<btBoxShape>(toBullet(half));
    // The library rounds a box's corners by its margin; a thin box keeps a thinner margin.
    box->setMargin(std::min(box->getMargin(), glm::min(half.x, glm::min(half.y, half.z)) * 0.5f));
    return box;
}

} // namespace physics
