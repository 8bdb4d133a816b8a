#include "platform/first_person/Spring.h"

namespace first_person {
namespace {

// Long frames are cut into steps of at most this, so the springs stay steady at 30 frames a second.
constexpr float kSpringStep = 1.0f / 120;

} // namespace

void Spring::step(float seconds, float stiffness, float damping) {
    for (float left = seconds; left > 0; left -= kSpringStep) {
        const float dt = std::min(left, kSpringStep);
        velocity += (-stiffness * offset - damping * velocity) * dt;
        offset += velocity * dt;
    }
}

} // namespace first_person
