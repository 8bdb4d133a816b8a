#include "platform/first_person/PlayerEventHub.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/PngFile.h"
#include "support/GameTest.h"
#include "support/Pictures.h"
#include "support/Sparring.h"

namespace scenes::match {
namespace {

// A screen area in pixels from the top left.
struct Patch {
    int left, top, width, height;
};

// Inside SnowYard's grey shed, looking in from its door, an enemy three metres ahead: its chest stands under the
// crosshair, and the gun in hand at the lower right.
constexpr core::Vec3 kInTheShed{-26, 0.1f, 14};
constexpr Patch kChest{625, 400, 30, 30};
constexpr Patch kGun{860, 560, 40, 40};
// Out of 255. The shed's walls show about 45; a soldier taking the light as a plain share of the open sky shows about
// 9 and the gun about 15, which reads as black.
constexpr float kLeastSeen = 22;

float meanOf(const render::Image& image, Patch patch) {
    float sum = 0;
    for (int y = patch.top; y < patch.top + patch.height; ++y)
        for (int x = patch.left; x < patch.left + patch.width; ++x) {
            const render::Pixel pixel = image.at(x, y);
            sum += (pixel.r + pixel.g + pixel.b) / 3.0f;
        }
    return sum / static_cast<float>(patch.width * patch.height);
}

class IndoorLight : public support::GameTest {};

// Moving things take the light where they stand: in a shed lit by its door and its walls' bounce, a soldier and the
// gun in the player's hands are lit by that light rather than drawn black.
TEST_F(IndoorLight, ASoldierAndTheGunInHandReadInsideTheShed) {
    std::string why;
    auto context = render::OffscreenContext::create({1280, 720}, why);
    if (!context) GTEST_SKIP() << "No drawing context: " << why;
    ASSERT_TRUE(play("scene SnowYard\nwait 1\ntap \"Team1\"\nwait 2"));
    support::Sparring enemy;
    ASSERT_TRUE(enemy.take(world(), "Team2"));
    enemy.player->setPosition(kInTheShed);
    first_person::PlayerEventHub::of(*enemy.player)->Rotation.set({0, 0});
    ASSERT_TRUE(play("wait 0.5"));
    enemy.distance = 3;
    enemy.standBeforeThePlayer();
    ASSERT_TRUE(play("wait 0.3"));
    enemy.standBeforeThePlayer();
    ASSERT_TRUE(play("frames 1"));

    render::FrameRenderer renderer;
    renderer.draw(world(), context->target());
    render::Image frame = renderer.capture(context->target());
    support::savePicture("indoor-light.png", [&] { return frame; });
    EXPECT_GT(meanOf(frame, kChest), kLeastSeen) << "the soldier's chest";
    EXPECT_GT(meanOf(frame, kGun), kLeastSeen) << "the gun in hand";
}

} // namespace
} // namespace scenes::match
