/*
 * Draws one still of a map by standing it up as a small world, with a camera at the map's
 * viewpoint, and rendering that into an off-screen target. The context and the baked light must
 * both be there before anything is built, and either failing ends the work with a false result.
 * The saved picture carries a fingerprint, so that it can be matched to the map it was drawn from.
 */
#include "bake/PictureBaker.h"

#include "platform/audio/AudioSystem.h"
#include "platform/level/MapPicture.h"
#include "platform/level/MapScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/render/OffscreenContext.h"
#include "platform/scene/World.h"

namespace bake {
namespace {

// A lens like the player's own.
constexpr float kFieldOfView = 65;
// Frames run before the picture, so that the sky's clouds and the effects have settled.
constexpr int kSettlingFrames = 3;

} // namespace

// Continues from the map's own fingerprint, so a change to the viewpoint or to the picture's size
// gives a new value even when the geometry stays the same.
std::uint64_t pictureFingerprint(const level::MapGeometry& map) {
    std::uint64_t hash = map.fingerprint();
    const auto mix = [&](const void* bytes, std::size_t count) {
        for (std::size_t at = 0; at < count; ++at) {
            hash ^= static_cast<const std::uint8_t*>(bytes)[at];
            hash *= 1099511628211ull;
        }
    };
    mix(&map.picture, sizeof map.picture);
    mix(&level::kMapPictureSize, sizeof level::kMapPictureSize);
    return hash;
}

bool drawMapPicture(level::MapGeometry map, const std::filesystem::path& lightFile, const std::filesystem::path& file,
                    std::string& why) {
    // The context comes first, so that the renderer's device objects go while it is still current.
    const std::unique_ptr<render::OffscreenContext> context =
        render::OffscreenContext::create(level::kMapPictureSize, why);
    if (!context) return false;
    std::optional<level::BakedLight> light = level::loadBakedLight(lightFile, why);
    if (!light) return false;
    const std::uint64_t fingerprint = pictureFingerprint(map);
    {
        // The inner block ends the lives of the world and then the renderer, in reverse order of
        // declaration, while the context outside it still exists.
        render::FrameRenderer renderer;
        scene::World world;
        world.addSystem<render::Graphics>();
        // Baking makes no sound, but the world still gets its audio system.
        world.addSystem<audio::AudioSystem>(audio::Output::Silent);
        world.addSystem<physics::PhysicsWorld>(world);
        // The light is moved into the world here and must not be read from this variable
        // afterwards.
        level::buildMapObjects(world, map, std::move(light));
        world.build("PictureCamera", [&](scene::Object& object) {
            object.setTag(render::kMainCameraTag);
            object.setPosition(map.picture.position);
            object.setEulerAngles({map.picture.pitch, map.picture.yaw, 0});
            object.addConfigured<render::Camera>([](render::Camera& lens) {
                lens.fieldOfView = kFieldOfView;
                lens.farClip = 600;
            });
        });
        // Three steps of a sixtieth of a second advance the world by 0.05 seconds.
        for (int frame = 0; frame < kSettlingFrames; ++frame)
            world.runFrame(1 / 60.0f);
        renderer.draw(world, context->target());
        // The capture reads the target that was just drawn, so it has to happen before the block
        // ends and the renderer goes.
        if (!level::saveMapPicture(renderer.capture(context->target()), fingerprint, file, why)) return false;
    }
    return true;
}

} // namespace bake
