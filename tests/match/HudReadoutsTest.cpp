/*
 * Checks three HUD parts: the frame time readout, the camera shake's record of the weapon in hand,
 * and the script that reports a weapon when it is enabled. The readout is tested through plain
 * functions. The weapon's name travels from the enabled script's parent object to the shake
 * component on the camera above it.
 */
#include "match/hud/CameraShakeOnShoot.h"
#include "match/hud/FPSDisplay.h"
#include "match/hud/InGameInfoPopUpController.h"
#include "match/hud/OnEnableWeaponScript.h"
#include "support/WorldTest.h"

namespace match {
namespace {

using HudReadoutsTest = support::WorldTest;

TEST_F(HudReadoutsTest, ASteadyFrameTimeSettlesOnTheFrameRate) {
    float smoothed = 0;
    // Smoothing starts from 0, so it takes many frames to close in on 1/60 s, which is 16.67 ms
    // and prints as 16.7.
    for (int frame = 0; frame < 300; ++frame)
        smoothed = smoothedFrameTime(smoothed, 1.0f / 60);
    EXPECT_EQ(InGameInfoPopUpController::frameTimeText(smoothed), "16.7 ms (60 fps)");
    // A frame time of zero gives 0 fps instead of a division by zero.
    EXPECT_EQ(InGameInfoPopUpController::frameTimeText(0), "0.0 ms (0 fps)");
}

// The camera learns the weapon in hand from the weapon that is enabled, never from the camera itself.
TEST_F(HudReadoutsTest, AnEnabledWeaponTellsTheCameraItsName) {
    scene::Object& camera = world.create("FPSCamera");
    auto& shake = camera.add<CameraShakeOnShoot>();
    scene::Object& rifle = camera.addChild("AK47");
    // Switched off before the script is added below it, so the script is first enabled when the
    // rifle is switched on.
    rifle.setActive(false);
    rifle.addChild("OnEnable").add<OnEnableWeaponScript>();
    camera.addChild("OnEnableOfTheCamera").add<OnEnableWeaponScript>();
    runFrames(1);
    EXPECT_TRUE(shake.weaponSelected.empty());
    EXPECT_TRUE(shake.WeaponsShakeData.contains("AK47Transform"));
    EXPECT_TRUE(shake.WeaponsShakeData.contains("KnifeTransform"));

    rifle.setActive(true);
    EXPECT_EQ(shake.weaponSelected, "AK47");

    world.create("Loose").add<OnEnableWeaponScript>();
    const std::vector<std::string> warnings = log.takeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front(), "This script is attached to object with name - Loose - without parent! ");
}

} // namespace
} // namespace match
