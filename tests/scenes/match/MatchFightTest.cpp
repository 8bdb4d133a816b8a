#include "combat/damage/PlayerDamageReceiver.h"
#include "match/AI_DataClass_Component.h"
#include "match/GlobalFindObjects.h"
#include "platform/bots/BotBrain.h"
#include "platform/bots/BotHealth.h"
#include "platform/bots/BotWeapon.h"
#include "platform/bots/NavAgent.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "state/PlayerSaveData.h"
#include "support/GameTest.h"

namespace scenes::match {
namespace {

using core::Vec3;

// A deathmatch on the counter-terrorists' side, a few seconds in: the bots stand on their markers.
constexpr std::string_view kIntoTheFight = R"(scene MatchYardDeathMatch
wait 1
tap "Team1"
wait 2
)";

// One press of the fire button where the stored layout puts it on a 1280 x 720 screen.
constexpr std::string_view kOneShot = R"(down 3 885 433
wait 0.05
up 3
wait 0.25
)";

// The match's own player against its own bots: the player's bullets reach a bot through its hit zones and credit the
// player with the kill, and a bot's shot reaches the player's health.
class MatchFight : public support::GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(play(kIntoTheFight));
        player = world().findByName("AdvancedPlayerMobile");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(::match::GlobalFindObjects::zr_FPCameraInst.get(), nullptr);
        eye = &::match::GlobalFindObjects::zr_FPCameraInst->object();
        for (scene::Object* root : world().findAllWithTag("Team2"))
            if (root->getInChildren<bots::BotHealth>()) enemy = root;
        ASSERT_NE(enemy, nullptr) << "the enemy side has bots";
        // The bot stands still for the test: no conduct, only its body and gun.
        if (auto* brain = enemy->getInChildren<bots::BotBrain>()) brain->setEnabled(false);
        // Halfway to whatever the player looks at, so that nothing stands between them.
        auto& physics = world().system<physics::PhysicsWorld>();
        const auto wall = physics.raycast(eye->position(), eye->forward(), kFarthest,
                                          physics::CastFilter{first_person::CollisionLayers::BulletBlockers_mod});
        distance = std::min(kNearEnough, (wall ? wall->distance : kFarthest) / 2);
    }

    // The enemy put a few metres before the player's eye, facing it.
    void standBeforeThePlayer(float metres) {
        Vec3 ahead = eye->forward();
        ahead.y = 0;
        ahead = glm::normalize(ahead);
        const Vec3 feet = player->position() + ahead * metres;
        if (auto* agent = enemy->getInChildren<bots::NavAgent>()) agent->warp(feet);
        enemy->setPosition(feet);
        enemy->setRotation(core::lookRotation(-ahead));
    }

    scene::Object* player = nullptr;
    scene::Object* eye = nullptr;
    scene::Object* enemy = nullptr;
    float distance = 0;
    static constexpr float kNearEnough = 6, kFarthest = 100;
};

TEST_F(MatchFight, ThePlayersShotsKillABotAndCreditThePlayer) {
    auto* health = enemy->getInChildren<bots::BotHealth>();
    const auto* record = ::match::AI_DataClass_Component::recordOf(player);
    ASSERT_NE(record, nullptr);
    const int killsBefore = state::PlayerSaveData.TerroristsKilled;
    standBeforeThePlayer(distance);
    ASSERT_TRUE(play("wait 0.2"));
    const float full = health->healthPoints;
    ASSERT_TRUE(play(kOneShot));
    EXPECT_LT(health->healthPoints, full) << "a pistol shot from a few metres hurts";
    for (int shot = 0; shot < 12 && !health->isDead(); ++shot) {
        standBeforeThePlayer(distance);
        ASSERT_TRUE(play(kOneShot));
    }
    EXPECT_TRUE(health->isDead());
    EXPECT_EQ(record->fragsMade, 1) << "the kill is the player's";
    EXPECT_EQ(state::PlayerSaveData.TerroristsKilled, killsBefore + 1);
}

TEST_F(MatchFight, ABotsShotHurtsThePlayer) {
    auto* health = player->get<combat::PlayerDamageReceiver>();
    ASSERT_NE(health, nullptr);
    auto* gun = enemy->getInChildren<bots::BotWeapon>(scene::Inactive::Include);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->bulletCreationPosition.get(), nullptr);
    standBeforeThePlayer(distance);
    ASSERT_TRUE(play("wait 0.2"));
    const float before = health->CurrentHealth;
    scene::Object& muzzle = *gun->bulletCreationPosition;
    const Vec3 chest = player->position() + Vec3{0, 1.2f, 0};
    muzzle.setRotation(core::lookRotation(glm::normalize(chest - muzzle.position())));
    gun->allowedToShoot = true;
    gun->ammoInMagazine = std::max(gun->ammoInMagazine, 1);
    EXPECT_TRUE(gun->Fire());
    EXPECT_LT(health->CurrentHealth, before);
}

} // namespace
} // namespace scenes::match
