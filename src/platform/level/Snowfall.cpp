/*
 * Works out where each flake is from the clock and four random numbers drawn once at the start, so
 * no flake is moved or stored from frame to frame. `build` emits one camera-facing quad per seed,
 * and draws nothing until `onStart` has filled `seeds_`.
 */
#include "platform/level/Snowfall.h"

#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"

namespace level {

void Snowfall::onStart() {
    core::Random random{0x5A0F};
    // Read only here, so a later change to `flakes` has no effect; a negative count gives none.
    seeds_.resize(static_cast<std::size_t>(std::max(flakes, 0)));
    for (core::Vec4& seed : seeds_)
        seed = {random.value(), random.value(), random.value(), random.range(0.0f, 6.28f)};
}

void Snowfall::build(render::EffectGeometry& geometry, const render::EffectView& view) {
    geometry.begin(render::softDotTexture(), render::Blend::Transparent, boxSide * 0.5f);
    const float now = time().now();
    const core::Vec3 corner = view.position - core::Vec3{boxSide * 0.5f};
    const render::Pixel color = render::Pixel::from(core::Color{1, 1, 1, 0.9f});
    const auto wrapped = [&](float seedShare, float moved, float origin) {
        // The flake's place in the box, fixed in the world while the box moves with the camera.
        const float world = seedShare * boxSide + moved;
        // `fmod` keeps the sign of its input, hence the added side and second `fmod`. With side
        // 24, origin 88 and world 5: -83 becomes -11, then 13, giving 101, four boxes from 5.
        return origin + std::fmod(std::fmod(world - origin, boxSide) + boxSide, boxSide);
    };
    const core::Vec3 right = view.right * flakeSize;
    const core::Vec3 up = view.up * flakeSize;
    for (const core::Vec4& seed : seeds_) {
        const float sway = std::sin(now * 0.7f + seed.w) * 0.6f;
        const core::Vec3 at{wrapped(seed.x, sway + now * 0.3f, corner.x),
                            wrapped(seed.y, -now * fallSpeed * (0.7f + seed.z * 0.6f), corner.y),
                            wrapped(seed.z, std::cos(now * 0.5f + seed.w) * 0.6f, corner.z)};
        geometry.quad({at - right - up, {0, 1}, color}, {at - right + up, {0, 0}, color},
                      {at + right + up, {1, 0}, color}, {at + right - up, {1, 1}, color});
    }
}

} // namespace level
