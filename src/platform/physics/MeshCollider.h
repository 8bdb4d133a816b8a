#pragma once

#include "platform/physics/Collider.h"

#include <vector>

class btStridingMeshInterface;

namespace physics {

// Triangles in the object's space, three indices each. Many colliders may share one.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

// A shape of triangles, such as a map's walls. On a moving rigid body it becomes the convex hull of its points,
// since bodies only collide as convex shapes.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh);
    ~MeshCollider() override;

    void setMesh(std::shared_ptr<const CollisionMesh> mesh);

protected:
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale, bool convex) override;

private:
    std::shared_ptr<const CollisionMesh> mesh_;
    std::unique_ptr<btStridingMeshInterface> triangles_; // Read by the shape it was made for.
};

} // namespace physics
