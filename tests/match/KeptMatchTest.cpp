/*
 * Checks the life of the object group that a match keeps across scene loads. A keeper component
 * holds pointers to the group's objects and is reached through a static Instance. The first group
 * wins: a later keeper removes its own group, until deleteObjects() tears down the kept one,
 * resets the weapon choices and leaves Instance empty for the next match.
 */
#include "match/keep/DontDestroyPlayer.h"
#include "platform/scene/Registry.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "support/WorldTest.h"

namespace match {
namespace {

using state::GlobalVars;

class KeptMatchTest : public support::WorldTest {
protected:
    KeptMatchTest() {
        // An empty scene, so whatever is found after loading it was carried over from before.
        world.registry().addScene("Elsewhere", [](scene::World&) {});
    }
    // The globals outlive the fixture, so weapon choices set here would otherwise reach the next
    // test.
    ~KeptMatchTest() override { GlobalVars.reset(); }

    // A match's group as its scene makes it: the player, the HUD root, the roster and the spawn manager.
    DontDestroyPlayer& keepGroup(std::string_view prefix) {
        scene::Object& player = world.create(fmt::format("{}Player", prefix));
        scene::Object& hud = world.create(fmt::format("{}RootUI", prefix));
        scene::Object& roster = world.create(fmt::format("{}LevelData", prefix));
        scene::Object& manager = world.create(fmt::format("{}SpawnManager", prefix));
        return world.create(fmt::format("{}Keeper", prefix))
            .addConfigured<DontDestroyPlayer>([&](DontDestroyPlayer& kept) {
                kept.playerInst = &player;
                kept.RootUI_Inst = &hud;
                kept.LevelData_Inst = &roster;
                kept.SpawnManager_Inst = &manager;
                // The HUD root fills two fields, so a group is five objects: four named ones and
                // the keeper.
                kept.GameTimer_Inst = &hud;
            });
    }
};

TEST_F(KeptMatchTest, AGroupOutlivesSceneLoadsUntilItsTeardownAndASecondGroupGoesAtOnce) {
    keepGroup("First");
    world.create("Bystander");
    world.loadScene("Elsewhere");
    runFrames(1);
    EXPECT_NE(world.findByName("FirstPlayer"), nullptr);
    EXPECT_NE(world.findByName("FirstSpawnManager"), nullptr);
    EXPECT_EQ(world.findByName("Bystander"), nullptr) << "only the group is kept";

    // A match scene loaded while the group is kept loses its own group and keeps the old one.
    keepGroup("Second");
    // The second group's removal is checked after a frame has run, unlike the teardown below,
    // which is checked with no frame in between.
    runFrames(1);
    for (const std::string_view gone :
         {"SecondPlayer", "SecondRootUI", "SecondLevelData", "SecondSpawnManager", "SecondKeeper"})
        EXPECT_EQ(world.findByName(gone), nullptr) << gone;
    // Stops the test here if no keeper is left, since the next lines dereference Instance.
    ASSERT_NE(DontDestroyPlayer::Instance.get(), nullptr);
    EXPECT_EQ(&DontDestroyPlayer::Instance->object(), world.findByName("FirstKeeper"));

    // Both globals get values that are not empty, so the checks after the teardown show that it
    // cleared them.
    GlobalVars.currentWeaponURL = "bought";
    GlobalVars.pistolWeaponTookWithSkin = std::string{"Glock_Basic"};
    DontDestroyPlayer::Instance->deleteObjects();
    for (const std::string_view gone :
         {"FirstPlayer", "FirstRootUI", "FirstLevelData", "FirstSpawnManager", "FirstKeeper"})
        EXPECT_EQ(world.findByName(gone), nullptr) << gone << " is destroyed at once";
    EXPECT_TRUE(GlobalVars.currentWeaponURL.empty());
    EXPECT_TRUE(std::string{GlobalVars.pistolWeaponTookWithSkin}.empty());
    EXPECT_EQ(GlobalVars.weaponsPickedUp, GlobalVars.weaponsPickedUpEmpty);
    EXPECT_EQ(DontDestroyPlayer::Instance.get(), nullptr) << "a destroyed copy counts as absent";

    // The next match keeps its own group.
    keepGroup("Third");
    world.loadScene("Elsewhere");
    runFrames(1);
    EXPECT_NE(world.findByName("ThirdPlayer"), nullptr);
    // Instance is static, so the group is torn down by hand instead of being left to the end of
    // the world.
    DontDestroyPlayer::Instance->deleteObjects();
}

} // namespace
} // namespace match
