#pragma once

#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Registry.h"

#include <string>
#include <vector>

// Leaves a splash where a drop of its blood particles lands on the map: on walls, floors and props, never on an
// object whose tag is one of `noSplashOn` (the scene names its soldiers' and bullets' tags there). The splash faces out
// of the surface, a hair in front of it, and is larger the further the drop flew: k = max(1, half the distance from the
// emitter), so a wound's near spatters stay small and a long spray leaves a broad stain. It goes on the particle
// system's own object.
namespace level {

class BloodParticleCollision : public scene::Behaviour {
public:
    // How far in front of the surface a splash lies, in metres, and how fast it grows with the drop's flight.
    static constexpr float kLift = 0.05f;
    static constexpr float kGrowthPerMetre = 0.5f;
    static constexpr std::size_t kFirstEvents = 32;

    scene::Template objectToInstantiate;
    // The tags of the objects that a drop passes without a mark.
    std::vector<std::string> noSplashOn;
    core::Handle<render::ParticleSystem> part;
    // The hits of the latest drop; only the first makes a splash.
    std::vector<render::ParticleCollision> collisionEvents = std::vector<render::ParticleCollision>(kFirstEvents);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void onParticleCollision(const render::ParticleCollision& hit);
};

} // namespace level
