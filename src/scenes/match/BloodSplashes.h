#pragma once

#include "platform/scene/Object.h"

// A bullet's blood, as the map keeps it: drops that fly on along the shot out of the body and leave a splash where
// they land on a wall, the ground or a prop (see level::BloodParticleCollision). A splash dries away after a while.
namespace scenes::match {

// Gives the blood puff of a bullet (an object whose forward axis points along the shot) its drops.
void addBloodDrops(scene::Object& blood);

} // namespace scenes::match
