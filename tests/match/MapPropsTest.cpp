/*
 * Checks small parts of a match map: the cap on bullet objects, the screen effect that switches
 * itself off, the player's name in its record, and the time stamp of a chat line. The bullet list
 * and its cap are static and the flash flag and player name are globals, so the fixture restores
 * them after each test. Components are driven as in the game, by running frames or by sending a
 * message by name.
 */
#include "match/AI_DataClass_Component.h"
#include "match/props/BulletsRemover.h"
#include "match/props/ChatMessageInfo.h"
#include "match/props/DeactivateSelfSceneObject.h"
#include "match/props/SetPlayerName.h"
#include "platform/scene/Registry.h"
#include "state/GlobalVars.h"
#include "support/WorldTest.h"

namespace match {
namespace {

using state::GlobalVars;

class MapPropsTest : public support::WorldTest {
protected:
    ~MapPropsTest() override {
        GlobalVars.reset();
        BulletsRemover::bulletsList.clear();
        // The cap is a static that can be changed, so it goes back to the 50 that the bullet test
        // counts on.
        BulletsRemover::maxBulletsOnScene = 50;
    }

    // The bullets exist in the world but are not yet on the remover's list; their names carry the
    // index so that a test can look for one.
    std::vector<scene::Object*> bullets(int count) {
        std::vector<scene::Object*> made;
        made.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index)
            made.push_back(&world.create(fmt::format("Bullet {}", index)));
        return made;
    }
};

// The cap drops the oldest first, exactly as many as go over it, passes over bullets already gone and never
// destroys more than it lists.
TEST_F(MapPropsTest, TheBulletCapRemovesTheOldestBeyondFiftyAndSkipsTheGone) {
    const std::vector<scene::Object*> made = bullets(52);
    for (int index = 0; index < 50; ++index)
        BulletsRemover::addNewBullet(made[static_cast<std::size_t>(index)]);
    // Bullet 0 is destroyed but still listed. Adding bullet 50 makes 51 entries, one too many, and
    // the dead entry is the one dropped. Adding bullet 51 is again one too many, and now bullet 1
    // is really destroyed, which leaves 2 to 51.
    made[0]->destroyNow();
    BulletsRemover::addNewBullet(made[50]);
    EXPECT_EQ(BulletsRemover::bulletsList.size(), 50u) << "the gone oldest counted as the one removed";
    BulletsRemover::addNewBullet(made[51]);
    runFrames(1);
    EXPECT_EQ(BulletsRemover::bulletsList.size(), 50u);
    EXPECT_EQ(world.findByName("Bullet 1"), nullptr) << "the oldest still standing goes";
    EXPECT_NE(world.findByName("Bullet 2"), nullptr);
    EXPECT_EQ(BulletsRemover::bulletsList.front().get(), world.findByName("Bullet 2"));

    // Never added to the list, so it must survive when all the listed bullets go.
    scene::Object& bystander = world.create("Bystander");
    BulletsRemover::removeAllBullets();
    runFrames(1);
    EXPECT_TRUE(BulletsRemover::bulletsList.empty());
    EXPECT_EQ(world.findByName("Bullet 51"), nullptr);
    EXPECT_EQ(world.findByName("Bystander"), &bystander);
}

// The flash's screen ends the flash for the aim assist as it switches itself off; the plain call only switches off;
// both are reached by name, as an animation's end calls them.
TEST_F(MapPropsTest, SelfDeactivationEndsTheFlashOnlyForTheFlashScreen) {
    for (const auto& [message, flashedAfter] :
         {std::pair{"deactivateMe", true}, std::pair{"deactivateFlashCameraEffect", false}}) {
        // Set again in each round, because the second message clears it.
        GlobalVars.thePlayerIsFlashed = true;
        scene::Object& effect = world.create("Effect");
        effect.add<DeactivateSelfSceneObject>();
        effect.send(message);
        EXPECT_FALSE(effect.isActiveSelf()) << message;
        EXPECT_EQ(GlobalVars.thePlayerIsFlashed, flashedAfter) << message;
        // Gone before the next round makes another object of the same name.
        effect.destroyNow();
    }
}

TEST_F(MapPropsTest, ThePlayersRecordTakesTheChosenNameAndAChatLineItsSceneTime) {
    GlobalVars.playerName = "Nightjar";
    scene::Object& player = world.create("AdvancedPlayerMobile");
    auto& record = player.add<AI_DataClass_Component>();
    player.add<SetPlayerName>();
    runFrames(1);
    EXPECT_EQ(record.ai_Data->ai_Name, "Nightjar");

    world.registry().addScene("Yard", [](scene::World&) {});
    // These two seconds pass before the load. The line is stamped near 1.5 and not 3.5, so
    // world.time() counts from the load; the tolerance leaves room for the frame steps.
    wait(2);
    world.loadScene("Yard");
    wait(1.5f);
    const ChatMessageInfo line{chatMessageType::PlayerToTeamMessage, "cover me", world.time()};
    EXPECT_EQ(line.messageType, chatMessageType::PlayerToTeamMessage);
    EXPECT_EQ(line.messageText, "cover me");
    EXPECT_NEAR(line.timeMade, 1.5f, 0.05f);
}

} // namespace
} // namespace match
