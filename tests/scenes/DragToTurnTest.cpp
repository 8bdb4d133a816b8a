// A finger dragged across a 3D preview turns the model that it shows: the daily reward's case, a weapon revealed
// from a case, and a weapon in its edit menu.
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "support/GameTest.h"
#include "weapons/RotateObjectController.h"

#include <gtest/gtest.h>

namespace {

class DragToTurn : public support::GameTest {
protected:
    // The preview that shows a model now: the one active turning control with something to turn.
    weapons::RotateObjectController* shownPreview() {
        weapons::RotateObjectController* shown = nullptr;
        for (weapons::RotateObjectController* control : world().findAll<weapons::RotateObjectController>())
            if (control->object().isActive() && control->objToRotate && control->objToRotate->isActive())
                shown = control;
        return shown;
    }

    // Drags a finger sideways across the preview's middle; the angle that the model turned on its stand meanwhile, in
    // degrees (a stand's own sway left out).
    float turnedByADrag(weapons::RotateObjectController& control) {
        const core::Quat before = control.objToRotate->localRotation();
        const core::Vec2 middle = control.object().get<ui::RectTransform>()->screenBounds().centre();
        const int x = static_cast<int>(middle.x), y = 720 - static_cast<int>(middle.y);
        EXPECT_TRUE(play(fmt::format("down 4 {0} {1}\nframes 2\nmove 4 {2} {1}\nframes 2\nmove 4 {3} {1}\nframes 2\n"
                                     "move 4 {4} {1}\nframes 2",
                                     x - 60, y, x - 20, x + 20, x + 60)));
        const float cosine = std::min(1.0f, std::abs(glm::dot(before, control.objToRotate->localRotation())));
        EXPECT_TRUE(play("up 4\nwait 0.5"));
        return glm::degrees(2 * std::acos(cosine));
    }
};

// A first launch up to the daily reward's case, collected and shown.
constexpr std::string_view kFirstLaunchToTheDailyCase = R"(until scene SplashScreenMenu 3
until text "Deutsch" 7
tap EN
until scene MainMenu 2
wait 1
tap Collect
wait 1.5
expect text "1 Common Case with Key Collected!"
)";

TEST_F(DragToTurn, ADragTurnsTheRewardsCaseAndTheWeaponRevealedFromIt) {
    ASSERT_TRUE(play(kFirstLaunchToTheDailyCase));
    weapons::RotateObjectController* reward = shownPreview();
    ASSERT_NE(reward, nullptr);
    EXPECT_GT(turnedByADrag(*reward), 15) << "the reward's case";

    ASSERT_TRUE(play("tap \"GO TO CASES\"\nwait 1\ntap \"Common Case\"\nwait 1\ntap \"USE 1 KEY\"\nwait 3.4\n"
                     "expect text \"Weapon Unlocked!\"\nwait 1"));
    weapons::RotateObjectController* reveal = shownPreview();
    ASSERT_NE(reveal, nullptr);
    EXPECT_GT(turnedByADrag(*reveal), 15) << "the weapon revealed";
}

TEST_F(DragToTurn, ADragTurnsTheWeaponInItsEditMenu) {
    ASSERT_TRUE(play(kFirstLaunchToTheDailyCase));
    ASSERT_TRUE(play(R"(tap "GO TO CASES"
wait 1
tap "Common Case"
wait 1
tap "USE 1 KEY"
wait 5.4
tap Continue
wait 1
tap WEAPONS
wait 1
tap WeaponCard
wait 0.5
tap "Edit Weapon"
wait 1
expect text "Stickers Collection:")"));
    weapons::RotateObjectController* edit = shownPreview();
    ASSERT_NE(edit, nullptr);
    EXPECT_GT(turnedByADrag(*edit), 15);
}

} // namespace
