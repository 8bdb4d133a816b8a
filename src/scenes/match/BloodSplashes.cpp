#include "scenes/match/BloodSplashes.h"

#include "platform/core/Random.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/level/BloodParticleCollision.h"
#include "platform/level/RemoveObject_RoutineTime.h"
#include "platform/render/Decal.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "scenes/match/MatchSceneObjects.h"

namespace scenes::match {
namespace {

using first_person::CollisionLayers;

constexpr std::string_view kSplashTexture = "Textures/Effects/BloodSplash";
constexpr int kSplashSize = 64;

// A few drops a hit: enough to mark the wall behind a soldier, few enough that a firefight leaves a handful of
// splashes, each of which is one more thing to draw.
constexpr float kDropsPerHit = 2;
constexpr float kDropBurst = 0.05f; // Seconds.
constexpr float kDropSpeed = 6;     // Metres a second, along the shot.
constexpr float kDropSpread = 30;   // Degrees.
// The splash of a drop that flew a short way: a hand's breadth. Farther drops grow it (BloodParticleCollision).
constexpr float kSplashWidth = 0.3f;
// Seconds that a splash stays on the map before it dries away.
constexpr float kSplashLife = 8;

const core::Color kBlood = core::Color::fromHex(0x7A0A0A, 0.92f);

// A blot with a ragged rim and a few flecks thrown out of it, white so that the decal's colour tints it.
void paintSplash(render::Image& image) {
    core::Random random{0xB100D};
    constexpr float kTau = 6.2831853f;
    std::array<float, 9> rim{};
    for (float& wobble : rim)
        wobble = random.range(0.7f, 1.0f);
    struct Fleck {
        core::Vec2 at;
        float radius;
    };
    std::vector<Fleck> flecks;
    for (int index = 0; index < 7; ++index) {
        const float angle = random.range(0.0f, kTau);
        const float reach = random.range(0.55f, 0.9f);
        flecks.push_back({{std::cos(angle) * reach, std::sin(angle) * reach}, random.range(0.04f, 0.09f)});
    }
    for (int y = 0; y < kSplashSize; ++y) {
        for (int x = 0; x < kSplashSize; ++x) {
            const core::Vec2 at{(static_cast<float>(x) + 0.5f) / kSplashSize * 2 - 1,
                                (static_cast<float>(y) + 0.5f) / kSplashSize * 2 - 1};
            const float angle = std::atan2(at.y, at.x) / kTau * static_cast<float>(rim.size());
            const int low = (static_cast<int>(std::floor(angle)) % 9 + 9) % 9;
            const float blend = angle - std::floor(angle);
            const float edge = 0.5f * (rim[static_cast<std::size_t>(low)] * (1 - blend) +
                                       rim[static_cast<std::size_t>((low + 1) % 9)] * blend);
            float cover = core::clamp01((edge - glm::length(at)) * 12);
            for (const Fleck& fleck : flecks)
                cover = std::max(cover, core::clamp01((fleck.radius - glm::distance(at, fleck.at)) * 30));
            image.at(x, y) = render::Pixel::from({1, 1, 1, cover});
        }
    }
}

render::TexturePtr splashTexture(scene::World& world) {
    render::TextureLibrary& textures = world.system<render::Graphics>().textures();
    if (!textures.has(kSplashTexture))
        textures.add(std::string{kSplashTexture}, {kSplashSize, kSplashSize}, paintSplash);
    return textures.load(kSplashTexture);
}

void buildSplash(scene::Object& splash) {
    splash.addConfigured<level::RemoveObject_RoutineTime>(
        [](level::RemoveObject_RoutineTime& removal) { removal.secondsToWait = kSplashLife; });
    // The splash faces out of the surface; the stain lies on it, facing in.
    scene::Object& stain = splash.addChild("Stain");
    stain.setLocalEulerAngles({0, 180, 0});
    stain.setLocalScale(core::Vec3{kSplashWidth});
    auto& decal = stain.add<render::Decal>();
    decal.texture = splashTexture(splash.world());
    decal.color = kBlood;
}

} // namespace

void addBloodDrops(scene::Object& blood) {
    scene::Object& drops = blood.addChild("BloodDrops");
    // The puff turns back towards the shooter; the drops go on through, out of the far side of the body.
    drops.setLocalEulerAngles({0, 180, 0});
    drops.addConfigured<render::ParticleSystem>([](render::ParticleSystem& particles) {
        particles.looping = false;
        particles.duration = kDropBurst;
        particles.rate = kDropsPerHit / kDropBurst;
        particles.maxParticles = static_cast<int>(kDropsPerHit) * 2;
        particles.lifetime = 1.5f;
        particles.speed = kDropSpeed;
        particles.spread = kDropSpread;
        particles.startSize = particles.endSize = 0.03f;
        particles.startColor = particles.endColor = kBlood;
        particles.gravity = {0, -9.81f, 0};
        particles.collides = true;
        particles.collidesWith = scene::layerMask(CollisionLayers::Default, CollisionLayers::Props,
                                                  CollisionLayers::MapMeshLayer, CollisionLayers::Stairs);
        particles.diesOnCollision = true;
    });
    drops.addConfigured<level::BloodParticleCollision>([](level::BloodParticleCollision& splashes) {
        splashes.objectToInstantiate = {"BloodSplash", buildSplash};
        // Blood marks the map, not the soldiers it flies past or the bullets in the air.
        splashes.noSplashOn = {std::string{kTeam1}, std::string{kTeam2}, std::string{kBulletTag}};
    });
}

} // namespace scenes::match
