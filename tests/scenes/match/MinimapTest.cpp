/*
 * Plays a team game on one side for twenty seconds and samples the minimap's markers once a
 * second, failing on a visible enemy marker and counting the visible ones of the player's own
 * side.
 */
#include "match/MinimapCanvas.h"
#include "match/MinimapMarker.h"
#include "platform/scene/World.h"
#include "support/GameTest.h"

namespace scenes::match {
namespace {

class Minimap : public support::GameTest {};

TEST_F(Minimap, ShowsTheChosenSidesTeamMatesAndNeverAnEnemy) {
    ASSERT_TRUE(play("scene District\nwait 1\ntap \"Team2\"\nwait 1"));
    auto* minimap = world().find<::match::MinimapCanvas>();
    ASSERT_NE(minimap, nullptr);
    // Everyone within reach of the rim, so that only the rule keeps enemies off it.
    minimap->maxRadarDistance = 1000;
    EXPECT_EQ(minimap->localTeam, 2) << "the local team is the side chosen";
    int mateFramesShown = 0;
    for (int second = 0; second < 20; ++second) {
        ASSERT_TRUE(play("wait 1"));
        // Looked up afresh at each sample, so no marker pointer is held while the game runs on.
        for (const ::match::MinimapMarker* marker : world().findAll<::match::MinimapMarker>()) {
            const std::string& side = marker->object().tag();
            if (side == "Team1") {
                EXPECT_FALSE(marker->isVisible()) << "an enemy is never given away";
            }
            if (side == "Team2" && marker->isVisible()) ++mateFramesShown;
        }
    }
    // One marker visible at all 20 samples gives exactly 20 and fails; passing takes two or more
    // at once in some sample.
    EXPECT_GT(mateFramesShown, 20) << "the player and the team-mates are shown";
}

} // namespace
} // namespace scenes::match
