#pragma once

#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/render/Effect.h"
#include "platform/render/Graphics.h"

namespace render {

// A particle that hit something, as the particle system reports it.
struct ParticleCollision {
    core::Vec3 point;
    core::Vec3 normal;
    core::Vec3 velocity; // Of the particle as it arrived.
    core::Handle<scene::Object> object;
};

// Small camera-facing quads thrown out of the object's position along its forward axis, which fade and grow over
// their lives. Particles move in world space, in game time, and their look draws on a random source of their own, so
// the game's rules never depend on them. At most `maxParticles` live at once.
class ParticleSystem : public Effect {
public:
    // Emission.
    float rate = 20;    // Particles a second while playing.
    float duration = 1; // Seconds of emission before a non-looping system stops.
    bool looping = true;
    bool playOnEnable = true;
    int maxParticles = 200;
    float spread = 25; // Half the angle of the cone they leave in, in degrees.

    // Each particle.
    float lifetime = 1.2f;
    float speed = 3;
    float startSize = 0.2f;
    float endSize = 0.5f;
    core::Color startColor = core::kWhite;
    core::Color endColor = core::kWhite.withAlpha(0);
    core::Vec3 gravity{0, 0, 0};
    TexturePtr texture; // Null for a soft round dot.
    Blend blend = Blend::Transparent;

    // Particles that hit a collider on these layers are reported, then bounce or die.
    bool collides = false;
    scene::LayerMask collidesWith = scene::kAllLayers;
    float bounce = 0.3f;
    bool diesOnCollision = false;
    core::Event<const ParticleCollision&> collided;

    void play();
    void stop(); // Emits no more; those alive live out their lives.
    void clear();
    void emit(int count);
    bool isPlaying() const { return playing_; }
    int aliveCount() const { return static_cast<int>(particles_.size()); }

    void build(EffectGeometry& geometry, const EffectView& view) override;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    struct Particle {
        core::Vec3 position;
        core::Vec3 velocity;
        float age;
        float rotation;
    };

    void spawn();

    std::vector<Particle> particles_;
    core::Random random_{0x5EED};
    float sincePlay_ = 0;
    float owed_ = 0;
    bool playing_ = false;
};

// A soft round dot, the look of particles without a texture of their own.
TexturePtr softDotTexture();

} // namespace render
