#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <string>

// Where the player's bullets start: a point in front of the eye that draws back out of a wall the player stands
// against, so that a shot never starts inside one. With a knife in hand it sits at the eye. It follows the weapon in
// hand through the statistics' current-weapon notice.
namespace combat {

class ProjectileSpawnPoint : public scene::Behaviour {
public:
    float RetractionDistance = 0.75f;
    core::Vec2 RetractionOffset;
    float RetractionRelaxSpeed = 0.25f;
    core::Vec3 originalPosition{0, 0, 0.7308f};
    core::Handle<scene::Object> rayCastStartPosObj;
    std::string currWeaponName;
    bool isKnifeCurrentWeapon = false;

    void currentWeaponHasChanged(const std::string& newWeapon);
    void UpdateRetraction(bool firstIteration);

protected:
    void onStart() override;
    void onDestroy() override;
    void onLateUpdate() override { UpdateRetraction(true); }
};

} // namespace combat
