#pragma once

#include "platform/scene/Behaviour.h"

// Switches its own object off when told, for an effect whose animation ends with a call to it. The flash's white
// screen also gives the player back the aim assist that the flash took away.
namespace match {

class DeactivateSelfSceneObject : public scene::Behaviour {
public:
    void deactivateMe();
    void deactivateFlashCameraEffect();

protected:
    void answer(scene::Message& message) override;
};

} // namespace match
