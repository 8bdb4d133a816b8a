/*
 * Turns shared triangles into a collision shape, a convex hull for a body or a triangle tree for a
 * collider that stands alone, after checking that the indices are usable.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/BulletWorld.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

namespace physics {

MeshCollider::MeshCollider() = default;

MeshCollider::MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : mesh_(std::move(mesh)) {}

MeshCollider::~MeshCollider() = default;

void MeshCollider::setMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    reshape();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(Vec3 scale, bool convex) {
    triangles_.reset();
    const std::size_t count = mesh_ ? mesh_->indices.size() : 0;
    // Seven indices, for instance, make two triangles and a stray corner, so the whole mesh is
    // refused.
    if (count == 0 || count % 3 != 0) {
        core::logError("{} has a mesh collider without whole triangles", object().name());
        return nullptr;
    }
    for (const std::uint32_t index : mesh_->indices) {
        if (index >= mesh_->vertices.size()) {
            core::logError("{} has a mesh collider whose triangles name missing points", object().name());
            return nullptr;
        }
    }

    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec3& vertex : mesh_->vertices)
            hull->addPoint(toBullet(vertex * scale), false);
        // The points were added without updating the box, so it is worked out once here for all of
        // them.
        hull->recalcLocalAabb();
        return hull;
    }

    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    for (std::size_t i = 0; i < count; i += 3) {
        const auto corner = [&](std::size_t k) { return toBullet(mesh_->vertices[mesh_->indices[i + k]] * scale); };
        triangles->addTriangle(corner(0), corner(1), corner(2), false);
    }
    // The shape keeps a bare pointer to the triangles, so `triangles_` must hold them for as long
    // as the shape is used.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    triangles_ = std::move(triangles);
    return shape;
}

} // namespace physics
