#include "platform/first_person/CommonUtility.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/device/EffectPass.h"
#include "support/GameTest.h"
#include "support/Pictures.h"

namespace scenes::match {
namespace {

// A deathmatch on the terrorists' side: the player turns by the look pad toward the yard's outer wall, walks up to it
// and fires three shots into it.
constexpr std::string_view kShootTheWall = R"(scene MatchYardDeathMatch
wait 1
tap "Team2"
wait 1.5
down 2 900 300
move 2 1100 300
move 2 1300 300
up 2
wait 0.3
key W down
wait 2.2
key W up
wait 0.5
down 3 885 433
frames 2
up 3
wait 0.4
down 3 885 433
frames 2
up 3
wait 0.4
down 3 885 433
frames 2
up 3
wait 0.6
)";

// The decals on the map that are drawn with this texture.
int decalsWith(scene::World& world, const render::TexturePtr& texture) {
    int count = 0;
    for (scene::Object* root : world.roots())
        root->walk(scene::Inactive::Skip, [&](scene::Object& object) {
            const auto* decal = object.get<render::Decal>();
            if (decal && decal->isActiveAndEnabled() && decal->texture == texture) ++count;
            return true;
        });
    return count;
}

// The first hole that shows on the map.
scene::Object* shownHole(scene::World& world) {
    scene::Object* found = nullptr;
    for (scene::Object* root : world.roots())
        root->walk(scene::Inactive::Skip, [&](scene::Object& object) {
            if (!found && object.name() == "Hole" && object.get<render::Decal>()) found = &object;
            return !found;
        });
    return found;
}

bool isDark(render::Pixel pixel) { return pixel.r + pixel.g + pixel.b < 3 * 40; }

class BulletHole : public support::GameTest {};

// A shot into a wall leaves a small round pit there, not a square: looked at from in front, the dark of the hole
// is about as wide as it is high, a few centimetres across, and the corners of the square it is drawn on show the
// wall.
TEST_F(BulletHole, AShotIntoAWallLeavesASmallRoundHole) {
    ASSERT_TRUE(play(kShootTheWall));
    scene::Object* hole = shownHole(world());
    ASSERT_NE(hole, nullptr) << "a shot met the wall";
    // The view from 40 cm in front of the hole, square on: the hole is at the middle of the screen.
    constexpr float kBack = 0.4f;
    const core::Vec3 into = hole->forward();
    const core::Vec3 eye = hole->position() - into * kBack;
    const core::Vec2 angles = first_person::CommonUtility::pitchYawOf(into);
    ASSERT_TRUE(play(fmt::format("camera {} {} {} {} {}", eye.x, eye.y, eye.z, angles.y, angles.x)));
    std::string why;
    auto context = render::OffscreenContext::create({1280, 720}, why);
    if (!context) GTEST_SKIP() << "No drawing context: " << why;
    render::FrameRenderer renderer;
    renderer.draw(world(), context->target());
    const render::Image frame = renderer.capture(context->target());
    support::savePicture("bullet-hole.png", [&] { return frame; });

    // The dark of the hole, in a window round the middle of the screen (the crosshair is green, never dark).
    constexpr int kWindow = 160;
    int left = 1280, right = -1, top = 720, bottom = -1;
    for (int y = 360 - kWindow; y < 360 + kWindow; ++y)
        for (int x = 640 - kWindow; x < 640 + kWindow; ++x)
            if (isDark(frame.at(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left) << "the hole shows";
    const int wide = right - left + 1;
    const int high = bottom - top + 1;
    EXPECT_NEAR(wide, high, std::max(wide, high) / 4) << "round";
    // At 40 cm a lens like the player's shows about 2000 pixels a metre across; a hole of a few centimetres.
    EXPECT_LT(wide, 80) << "small";
    EXPECT_GT(wide, 8) << "seen";
    int darkCorners = 0;
    for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}})
        darkCorners += isDark(frame.at(x, y)) ? 1 : 0;
    EXPECT_EQ(darkCorners, 0) << "the corners of a square would be dark";
}

// The holes in a wall lie under everything else that the effects draw, and are drawn together: whatever the smoke
// of the shots nearer or farther than them, the runs with the depth offset come first, and all the holes are one.
TEST_F(BulletHole, TheHolesInAWallAreDrawnTogetherBeforeTheSmoke) {
    ASSERT_TRUE(play(kShootTheWall));
    const scene::Object* hole = shownHole(world());
    ASSERT_NE(hole, nullptr) << "a shot met the wall";
    const render::TexturePtr texture = hole->get<render::Decal>()->texture;
    const int holes = decalsWith(world(), texture);
    ASSERT_GE(holes, 2) << "the shots met the wall";
    render::Camera* camera = render::Camera::main();
    ASSERT_NE(camera, nullptr);
    render::EffectGeometry geometry;
    render::device::EffectPass::collect(world().system<render::Graphics>(), *camera, geometry);
    const auto& runs = geometry.runs();
    const auto firstInTheAir = std::ranges::find(runs, false, &render::EffectGeometry::Run::depthOffset);
    EXPECT_TRUE(std::all_of(firstInTheAir, runs.end(), [](const auto& run) { return !run.depthOffset; }))
        << "what lies on a surface first";
    const auto ofHoles = std::ranges::count(runs, texture, &render::EffectGeometry::Run::texture);
    EXPECT_EQ(ofHoles, 1) << "all the holes in one run";
    const auto run = std::ranges::find(runs, texture, &render::EffectGeometry::Run::texture);
    ASSERT_NE(run, runs.end());
    EXPECT_EQ(run->indexCount, static_cast<std::uint32_t>(holes * 6));
}

} // namespace
} // namespace scenes::match
