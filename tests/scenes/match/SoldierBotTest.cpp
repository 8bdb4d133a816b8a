/*
 * Checks a bot soldier from its prefab and in a running deathmatch. The first test places one bot
 * where nothing else fights, kills it through its head zone and follows body and gun until they
 * are cleared. The second joins a match and compares the gun a bot bought with the model in its
 * hands, then waits for the skin. Both keep handles across the scripted waits, because objects can
 * go away while frames run.
 */
#include "platform/bots/BotHealth.h"
#include "platform/bots/BotHitZone.h"
#include "platform/bots/BotWeapon.h"
#include "platform/character/Soldier.h"
#include "platform/scene/World.h"
#include "scenes/match/MatchScene.h"
#include "support/GameTest.h"
#include "weapons/SetSkinOnBotGun.h"

namespace scenes::match {
namespace {

class SoldierBot : public support::GameTest {};

TEST_F(SoldierBot, IsHitOnItsLimbsFallsAsARagdollAndItsDroppedGunIsClearedLater) {
    // A match scene that has not started yet: the side is still to choose, so nothing else fights.
    ASSERT_TRUE(play("scene MatchYardDeathMatch\nwait 0.5"));
    scene::Object* bot = world().instantiate(kTeam2Bot);
    ASSERT_NE(bot, nullptr);
    ASSERT_TRUE(play("wait 0.2"));

    scene::Object* manager = bot->findChild("HealthManager");
    ASSERT_NE(manager, nullptr) << "the health sits on the root, where the match looks for it";
    auto* health = manager->get<bots::BotHealth>();
    ASSERT_NE(health, nullptr);
    scene::Object* head = manager->findChild("HeadZone");
    scene::Object* leg = manager->findChild("LeftLegZone");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(leg, nullptr);
    // Compares the two zones with each other, not with set numbers, so the damage can be
    // rebalanced as long as the head counts for more.
    EXPECT_GT(head->get<bots::BotHitZone>()->hitAreaMultiplierDamage,
              leg->get<bots::BotHitZone>()->hitAreaMultiplierDamage);
    EXPECT_GT(head->position().y, 1.4f) << "the head's zone follows the soldier's head";

    const core::Handle<character::Soldier> body = bot->getInChildren<character::Soldier>(scene::Inactive::Include);
    ASSERT_TRUE(body);
    scene::Object* gun = body->weapon();
    ASSERT_NE(gun, nullptr) << "the soldier holds the bot's gun";
    // A handle turns false once its object is gone, where the plain pointer would dangle; the last
    // check relies on that.
    const core::Handle<scene::Object> dropped = gun;

    // With one point left, a single hit of 5 on the head is enough to kill.
    health->healthPoints = 1;
    head->get<bots::BotHitZone>()->Damage(bots::DamageRecord{.amount = 5});
    ASSERT_TRUE(play("wait 1"));
    ASSERT_TRUE(body) << "the body lies where it fell";
    EXPECT_TRUE(body->isRagdoll());
    EXPECT_EQ(body->weapon(), nullptr);
    ASSERT_TRUE(dropped) << "the gun lies on the ground a while";
    // With the second already waited, this reaches 11 seconds after the hit.
    ASSERT_TRUE(play("wait 10"));
    EXPECT_FALSE(dropped) << "and is cleared with the body";
}

TEST_F(SoldierBot, HoldsTheModelOfTheGunItBoughtAndShowsACommonSkinOfItAMomentLater) {
    ASSERT_TRUE(play("scene MatchYardDeathMatch\nwait 1\ntap \"Team2\"\nwait 0.5"));
    // The player joined Team2, so those tagged Team1 are the opposing bots.
    const std::vector<scene::Object*> bots = world().findAllWithTag("Team1");
    ASSERT_FALSE(bots.empty());
    const auto* gun = bots.front()->getInChildren<bots::BotWeapon>(scene::Inactive::Include);
    ASSERT_NE(gun, nullptr);
    // A number outside the array, a negative one included, makes at() throw instead of reading
    // past the end.
    const scene::Object* shown = gun->weaponModelsArr.at(static_cast<std::size_t>(gun->weaponToSpawnNum)).get();
    ASSERT_NE(shown, nullptr);
    const core::Handle<weapons::SetSkinOnBotGun> dresser =
        shown->getInChildren<weapons::SetSkinOnBotGun>(scene::Inactive::Include);
    ASSERT_TRUE(dresser) << "the hands hold the model of the bought weapon";
    EXPECT_EQ(static_cast<int>(dresser->modelOfWeapon), gun->modelOfWeapon);
    EXPECT_EQ(gun->skinChoosedName, gun->weaponToSpawnName + "_Basic_1");
    // Has to be read before the next wait, during which the tier goes from Base to Common.
    EXPECT_EQ(dresser->weaponPickedGenerated.tierOfWeapon, weapons::WeaponTier::Base) << "not dressed yet";

    ASSERT_TRUE(play("wait 1.2"));
    EXPECT_EQ(dresser->weaponPickedGenerated.tierOfWeapon, weapons::WeaponTier::Common);
    EXPECT_EQ(dresser->weaponPickedGenerated.modelOfWeapon, dresser->modelOfWeapon);
    EXPECT_FALSE(dresser->TexturePath.empty()) << "it wears the Common skin";
}

} // namespace
} // namespace scenes::match
