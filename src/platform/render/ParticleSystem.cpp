/*
 * Simulates short-lived particles and turns them into quads that face the camera. Emission,
 * whether timed by the update or requested through `emit`, goes through `spawn`, which enforces
 * the cap. An update emits first, then ages and moves the particles, and removes the expired ones
 * last, so a new particle already moves in the update that made it. `build` changes no particle.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/scene/World.h"

namespace render {
namespace {

constexpr int kDotSide = 32;

} // namespace

TexturePtr softDotTexture() {
    static const TexturePtr dot = std::make_shared<Texture>(
        core::IVec2{kDotSide, kDotSide},
        [](Image& image) {
            for (int y = 0; y < kDotSide; ++y) {
                for (int x = 0; x < kDotSide; ++x) {
                    const core::Vec2 at = (core::Vec2{x, y} + 0.5f) / (kDotSide * 0.5f) - 1.0f;
                    // This and the next line ease the alpha so that it flattens out at the centre
                    // and the rim. Halfway out it is 0.5; the corners lie further than 1 from the
                    // middle and are clamped to 0.
                    const float fade = core::clamp01(1 - glm::length(at));
                    image.at(x, y) = Pixel::from(core::kWhite.withAlpha(fade * fade * (3 - 2 * fade)));
                }
            }
        },
        Sampling{.hasMipLevels = true});
    return dot;
}

void ParticleSystem::play() {
    playing_ = true;
    sincePlay_ = 0;
    owed_ = 0;
}

void ParticleSystem::stop() { playing_ = false; }
void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    for (int made = 0; made < count; ++made)
        spawn();
}

void ParticleSystem::onEnable() {
    Effect::onEnable();
    // A negative cap would turn into a huge size in the cast, hence the clamp.
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    if (playOnEnable) play();
}

void ParticleSystem::spawn() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // The square root keeps particles from crowding around the axis: a draw of 0.25 tilts by half
    // of `spread`, not a quarter.
    const float tilt = glm::radians(spread) * std::sqrt(random_.value());
    const float around = random_.range(0.0f, 2 * core::kPi);
    const core::Vec3 local{std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), std::cos(tilt)};
    particles_.push_back({object().position(), object().rotation() * local * speed, 0, random_.range(0.0f, 6.28f)});
}

void ParticleSystem::onUpdate() {
    const float step = time().delta();
    if (playing_) {
        sincePlay_ += step;
        owed_ += rate * step;
        // Only whole particles are emitted and the fraction is carried over. At a rate of 20 and
        // steps of 0.016 s, each update adds 0.32, so the fourth emits one and keeps 0.28.
        const int due = core::truncateToInt(owed_);
        owed_ -= static_cast<float>(due);
        emit(due);
        if (!looping && sincePlay_ >= duration) playing_ = false;
    }
    const Graphics::ParticleCollider& collider = world().system<Graphics>().particleCollider();
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity += gravity * step;
        const core::Vec3 next = particle.position + particle.velocity * step;
        if (collides && collider) {
            if (const std::optional<ParticleHit> hit = collider(particle.position, next, collidesWith)) {
                // Must come before the reflection below, which overwrites the velocity reported
                // here.
                collided.raise({hit->point, hit->normal, particle.velocity, hit->object});
                if (diesOnCollision) {
                    // Marks it for the sweep at the end of this same update.
                    particle.age = lifetime;
                    continue;
                }
                particle.velocity = glm::reflect(particle.velocity, hit->normal) * bounce;
                // Lifted slightly so that the next path does not start on the surface; the rest of
                // this step's travel is dropped.
                particle.position = hit->point + hit->normal * 0.01f;
                continue;
            }
        }
        particle.position = next;
    }
    std::erase_if(particles_, [&](const Particle& particle) { return particle.age >= lifetime; });
}

void ParticleSystem::build(EffectGeometry& geometry, const EffectView& view) {
    if (particles_.empty()) return;
    geometry.begin(texture ? texture : softDotTexture(), blend, glm::distance(view.position, object().position()));
    for (const Particle& particle : particles_) {
        // The lower limit avoids a division by zero when `lifetime` is 0.
        const float life = core::clamp01(particle.age / std::max(lifetime, 1e-3f));
        const float half = glm::mix(startSize, endSize, life) * 0.5f;
        const Pixel color = Pixel::from(startColor + (endColor - startColor) * life);
        const core::Vec3 right =
            (view.right * std::cos(particle.rotation) + view.up * std::sin(particle.rotation)) * half;
        const core::Vec3 up = (view.up * std::cos(particle.rotation) - view.right * std::sin(particle.rotation)) * half;
        const core::Vec3 at = particle.position;
        geometry.quad({at - right - up, {0, 1}, color}, {at - right + up, {0, 0}, color},
                      {at + right + up, {1, 0}, color}, {at + right - up, {1, 1}, color});
    }
}

} // namespace render
