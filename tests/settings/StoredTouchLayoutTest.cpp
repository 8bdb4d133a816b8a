// A stored place of a touch button that cannot be read puts the button where it belongs, and that place is what the
// game stores back.
#include "platform/storage/PackedSettingsStore.h"
#include "platform/storage/StoredSettings.h"
#include "rewards/FirstLaunch.h"
#include "settings/TouchLayout.h"
#include "state/GlobalVars.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace {

using state::GlobalVars;

class StoredTouchLayout : public support::GameTest {};

TEST_F(StoredTouchLayout, APlaceThatCannotBeReadIsTheDefaultAndIsStoredBackSo) {
    const settings::TouchButtonSpec* attack = settings::TouchLayout::find("attackButton");
    ASSERT_NE(attack, nullptr);
    ASSERT_TRUE(play(rewards_tests::kFirstLaunchToTheMainMenu));
    storage::settings().setText("attackButtonPosition", "!!");
    ASSERT_TRUE(play("wait 0.2"));
    restart();

    ASSERT_TRUE(play("until scene MainMenu 12\nwait 0.5"));
    EXPECT_EQ(GlobalVars.attackButtonPosition, settings::TouchLayout::defaultPosition(*attack));
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre("Corrupt preference file for attackButtonPosition"));
    GlobalVars.SaveGameData();
    ASSERT_TRUE(play("wait 0.2"));
    const storage::PackedSettingsStore stored{storage::settings()};
    EXPECT_EQ(stored.getVector2("attackButtonPosition", {-1, -1}), settings::TouchLayout::defaultPosition(*attack));
}

} // namespace
