#pragma once

namespace scene {
class World;
}

// Particles meet what the physics world holds: the renderer's question, the first collider between two points on the
// particles' layers, is answered by a line cast that leaves triggers out. A mask of all layers means what casts see by
// default, so particles pass through what casts are told to ignore. The world needs both `render::Graphics` and
// `physics::PhysicsWorld`; the answer holds as long as the world does.
namespace app {

void connectParticleCollisions(scene::World& world);

} // namespace app
