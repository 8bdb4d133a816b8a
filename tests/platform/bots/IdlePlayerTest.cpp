#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/GameTest.h"
#include "support/WholeMatchScripts.h"

namespace bots {
namespace {

// A first launch into a deathmatch on District at easy, alone against three bots: the side's size taken down to
// the player, the counter-terrorists chosen, then a few steps forward from the spawn place and nothing more.
constexpr std::string_view kIntoTheMatch = R"(tap "Deathmatch"
wait 0.5
down 1 {} 664
up 1
until text "CHOOSE YOUR SIDE" 30
down 1 240 296
up 1
down 1 240 296
up 1
tap "Team1"
wait 1
key w down
wait 3
key w up
)";

// Game seconds from the choice of side: the bots hold their side a while, then come looking, and District is the
// largest map.
constexpr int kSoon = 60;

class IdlePlayer : public support::GameTest {};

// The bots go looking for a player who hides and waits: they hurry to where they guess he is once they have long
// heard nothing of him, so the HUD's health falls from its full 100 within a minute of the start.
TEST_F(IdlePlayer, IsFoundAndShotWithinAMinuteOfTheStartOnTheLargestMap) {
    ASSERT_TRUE(play(support::kToThePlayPage));
    ASSERT_TRUE(play(fmt::format(kIntoTheMatch, support::kDistrictButtonX)));
    auto& ui = world().system<ui::UiSystem>();
    const std::vector<ui::Text*> texts = ui.visibleTexts();
    const auto health = std::ranges::find(texts, std::string{"100"}, &ui::Text::text);
    ASSERT_NE(health, texts.end()) << "the HUD shows full health";
    const core::Handle<ui::Text> label{*health};
    int waited = 0;
    while (waited < kSoon && label && label->text() == "100") {
        ASSERT_TRUE(play("wait 1"));
        ++waited;
    }
    ASSERT_TRUE(label);
    EXPECT_NE(label->text(), "100") << "nobody shot the player in " << kSoon << " s";
}

} // namespace
} // namespace bots
