#include "platform/bots/BotHealth.h"
#include "platform/bots/BotHitZone.h"
#include "platform/character/Soldier.h"
#include "platform/scene/World.h"
#include "scenes/match/MatchScene.h"
#include "support/GameTest.h"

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
    EXPECT_GT(head->get<bots::BotHitZone>()->hitAreaMultiplierDamage,
              leg->get<bots::BotHitZone>()->hitAreaMultiplierDamage);
    EXPECT_GT(head->position().y, 1.4f) << "the head's zone follows the soldier's head";

    const core::Handle<character::Soldier> body = bot->getInChildren<character::Soldier>(scene::Inactive::Include);
    ASSERT_TRUE(body);
    scene::Object* gun = body->weapon();
    ASSERT_NE(gun, nullptr) << "the soldier holds the bot's gun";
    const core::Handle<scene::Object> dropped = gun;

    health->healthPoints = 1;
    head->get<bots::BotHitZone>()->Damage(bots::DamageRecord{.amount = 5});
    ASSERT_TRUE(play("wait 1"));
    ASSERT_TRUE(body) << "the body lies where it fell";
    EXPECT_TRUE(body->isRagdoll());
    EXPECT_EQ(body->weapon(), nullptr);
    ASSERT_TRUE(dropped) << "the gun lies on the ground a while";
    ASSERT_TRUE(play("wait 10"));
    EXPECT_FALSE(dropped) << "and is cleared with the body";
}

} // namespace
} // namespace scenes::match
