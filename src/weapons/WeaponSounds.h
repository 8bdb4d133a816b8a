#pragma once

#include "platform/scene/Behaviour.h"

namespace weapons {

// Plays the sounds that a weapon's clips call for: a clip event "Sound" with a recipe name as its text ("weapons/
// mag_out") plays that recipe once from the weapon. The source is made on the first sound, so a weapon that is never
// heard, in a menu picture or a measurement, costs nothing.
class WeaponSounds : public scene::Behaviour {
public:
    float volume = 1;
    float spatialBlend = 0; // 0 in first person; a weapon in the world sets 1.

    void play(const std::string& recipe);

protected:
    void answer(scene::Message& message) override;
};

} // namespace weapons
