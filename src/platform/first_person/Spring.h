#pragma once

#include "platform/core/Math.h"

namespace first_person {

// A damped spring that pulls an offset back to zero, such as the kick of a shot in the view or in the gun's pose. The
// offset is in whatever units its user gives it (metres or degrees), the velocity in those units per second. Long
// frames are stepped in short pieces, so that the spring settles the same way at any frame rate.
struct Spring {
    core::Vec3 offset;
    core::Vec3 velocity;

    void step(float seconds, float stiffness, float damping);
};

} // namespace first_person
