/*
 * Adds the script command that places a free camera. The camera is looked up by name at each call,
 * so no pointer to it is kept between calls.
 */
#include "drive/CameraCommand.h"

#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace drive {
namespace {

constexpr std::string_view kFlyCamera = "FlyCamera";

// A lens like the player's own.
constexpr float kFieldOfView = 65;

} // namespace

void addCameraCommand(Driver& driver) {
    driver.addCommand("camera", [&driver](Arguments& arguments) {
        // Braces matter here: they make the three reads run left to right, so the script's order
        // becomes x, y, z.
        const core::Vec3 at{arguments.number(), arguments.number(), arguments.number()};
        const float yaw = arguments.number();
        const float pitch = arguments.number();
        scene::World& world = driver.world();
        scene::Object* camera = world.findByName(kFlyCamera);
        if (!camera) {
            camera = &world.build(kFlyCamera, [](scene::Object& object) {
                object.setTag(render::kMainCameraTag);
                object.addConfigured<render::Camera>([](render::Camera& lens) {
                    lens.fieldOfView = kFieldOfView;
                    lens.farClip = 600;
                });
            });
        }
        camera->setPosition(at);
        // The script gives yaw first, the angles take pitch first.
        camera->setEulerAngles({pitch, yaw, 0});
        driver.runFrames(1);
    });
}

} // namespace drive
