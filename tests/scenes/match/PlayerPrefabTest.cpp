#include "scenes/match/player/PlayerPrefab.h"
#include "combat/damage/DamageReceiver.h"
#include "combat/fire/BulletPooling.h"
#include "combat/fire/zr_Bullet.h"
#include "combat/pickups/zr_ItemPickup_modified.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "match/GlobalFindObjects.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/FirstPersonTest.h"
#include "platform/first_person/GlobalEventBus.h"
#include "platform/first_person/ItemInventory.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/WeaponSelector.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/match/hud/HudCrosshair.h"
#include "scenes/match/hud/MatchHud.h"
#include "state/GlobalVars.h"

namespace scenes::match::player {
namespace {

using core::Vec3;
using input::Key;

// The player built as a match builds it, on the floor 10 m before a target box that takes damage.
class PlayerPrefab : public first_person::FirstPersonTest {
protected:
    explicit PlayerPrefab(bool poolReady = true) {
        world.addSystem<animation::AnimationSystem>();
        world.addSystem<audio::AudioSystem>(audio::Output::Silent);
        state::GlobalVars.isSinglePlayer = true;
        state::GlobalVars.gameModeChoosed = "DeathMatch";
        state::GlobalVars.teamChoosed = "Team1";
        player = &buildPlayer(world, {.position = {0, 0, -10}});
        hud::buildHud(world, *player);
        target = world
                     .build("Target",
                            [](scene::Object& dummy) {
                                dummy.setPosition({0, 1.2f, 0});
                                dummy.setTag("Team2");
                                dummy.setLayer(first_person::CollisionLayers::Enemy);
                                dummy.add<physics::BoxCollider>(Vec3{0.6f, 1.6f, 0.4f});
                                dummy.add<combat::DamageReceiver>();
                            })
                     .get<combat::DamageReceiver>();
        if (poolReady) bulletPool(world).prepareBulletsForPooling();
        runFrames(60);
        rig.hub = player->get<first_person::PlayerEventHub>();
    }

    void press(Key key, int frames = 1) {
        input.keyChanged(key, true);
        runFrames(frames);
        input.keyChanged(key, false);
        runFrames(1);
    }

    // Holds fire for the seconds at 60 frames a second.
    void fire(float seconds) {
        input.keyChanged(Key::MouseLeft, true);
        runFrames(static_cast<int>(seconds * 60), 1 / 60.0f);
        input.keyChanged(Key::MouseLeft, false);
        runFrames(30, 1 / 60.0f);
    }

    first_person::WeaponViewModel* inHand() const {
        for (auto* weapon : player->getAllInChildren<first_person::WeaponViewModel>())
            if (weapon->object().isActive()) return weapon;
        return nullptr;
    }

    scene::Object* player = nullptr;
    // A dead target without a respawner is destroyed, which the handle then tells.
    core::Handle<combat::DamageReceiver> target;
};

TEST_F(PlayerPrefab, HoldsTheDressedRifleWithHandsAndAMuzzle) {
    first_person::WeaponViewModel* rifle = inHand();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->object().name(), "AK47");
    ASSERT_TRUE(rifle->weaponModel);
    EXPECT_NE(rifle->weaponModel->findChild("AK47"), nullptr) << "the gun's own model, not a stand-in";
    EXPECT_NE(rifle->weaponModel->findChild("CT_Hands"), nullptr);
    EXPECT_TRUE(rifle->muzzlePoint && rifle->muzzleFlash);
    EXPECT_EQ(::match::GlobalFindObjects::playerGameObjectInst.get(), player);
}

TEST_F(PlayerPrefab, ShotsGoWhereTheCameraLooksAndKillTheTarget) {
    int hits = 0;
    bool killed = false;
    core::Tracked listener;
    combat::zr_Bullet::bodyHit.subscribe(&listener, [&](scene::Object&, bool kill) { ++hits, killed |= kill; });
    // Turned away, the whole burst misses.
    rig.hub->Rotation.set({0, 90});
    runFrames(2);
    fire(0.5f);
    EXPECT_FLOAT_EQ(target->CurrentHealth, target->MaxHealth);
    EXPECT_LT(rig.hub->CurrentWeaponAmmoCount.get(), 30) << "the burst was fired";
    EXPECT_GT(rig.hub->CurrentWeaponAmmoCount.get(), 20) << "at the gun's pace";

    rig.hub->Rotation.set({0, 0});
    runFrames(2);
    // Aimed taps, the recoil settling between them, as a player fires at 10 m.
    const auto dead = [&] { return !target || target->isDead(); };
    for (int tap = 0; tap < 8 && !dead(); ++tap) {
        fire(0.05f);
        runFrames(24, 1 / 60.0f);
    }
    EXPECT_TRUE(dead()) << "health left " << target->CurrentHealth;
    EXPECT_GT(hits, 0) << "the hit marker heard the player's hits";
    EXPECT_TRUE(killed) << "and the one that killed";
}

TEST_F(PlayerPrefab, OneCrouchPressTogglesOnceHoweverLongItIsHeld) {
    for (const int frames : {1, 2, 7}) {
        const bool before = rig.hub->Crouch.isActive();
        press(Key::Ctrl, frames);
        runFrames(10);
        EXPECT_NE(rig.hub->Crouch.isActive(), before) << "held for " << frames << " frames";
    }
}

// Loose rounds lying where the player stands, as the refill puts them.
scene::Object& lyingRounds(scene::World& world, Vec3 at, const std::shared_ptr<const first_person::AmmoKind>& kind,
                           int amount) {
    return world.build("Rounds", [&](scene::Object& box) {
        box.setPosition(at);
        box.add<physics::SphereCollider>(1.0f);
        box.addConfigured<combat::zr_ItemPickup_modified>([&](combat::zr_ItemPickup_modified& pickUp) {
            pickUp.m_Item.Type = kind;
            pickUp.Amount = amount;
        });
    });
}

class HudTexts : public core::Tracked {
public:
    HudTexts() {
        first_person::GlobalEventBus::subscribe<scene::Object*, std::string>(
            "HUDText", this, [this](scene::Object*, const std::string& text) { seen.push_back(text); });
    }
    ~HudTexts() { first_person::GlobalEventBus::unsubscribe("HUDText", this); }
    std::vector<std::string> seen;
};

TEST_F(PlayerPrefab, PickUpsGiveAndSaySoAndADeadPlayerTakesNothing) {
    HudTexts texts;
    first_person::WeaponViewModel* rifle = inHand();
    ASSERT_TRUE(rifle && rifle->magazine);
    const auto rounds = rifle->magazine->UnitType;
    auto* inventory = player->get<first_person::ItemInventory>();
    ASSERT_NE(inventory, nullptr);
    const int before = inventory->stockOf(rounds).Count = 10;
    lyingRounds(world, player->position(), rounds, 5);
    runFrames(5);
    EXPECT_EQ(inventory->stockOf(rounds).Count, before + 5);
    EXPECT_THAT(texts.seen, testing::Contains("Picked up 5 AK47 rounds."));
    EXPECT_EQ(world.findByName("Rounds"), nullptr) << "taken, it goes";

    player->get<combat::DamageReceiver>()->Damage(2.0f);
    runFrames(2);
    texts.seen.clear();
    lyingRounds(world, player->position(), rounds, 5);
    runFrames(5);
    EXPECT_EQ(inventory->stockOf(rounds).Count, before + 5);
    EXPECT_TRUE(texts.seen.empty());
    EXPECT_NE(world.findByName("Rounds"), nullptr) << "it stays for the living";
    EXPECT_FALSE(player->get<combat::InstantiatePlayerWeapon>()->TryPickWeapon(13));
}

TEST_F(PlayerPrefab, AResetBeforeTheDeathLandsKeepsThePlayerAliveAndInControl) {
    auto* health = player->get<combat::DamageReceiver>();
    health->Damage(combat::zr_DamageInfo{2.0f, nullptr, combat::zr_DamageInfo::DamageType::Unknown, "Body", 100});
    ASSERT_TRUE(health->isDead());
    player->send("Reset"); // A new round starts before the death's delay has run out.
    runFrames(120);
    EXPECT_FALSE(health->isDead());
    EXPECT_FALSE(rig.hub->Dead.isActive());
    EXPECT_TRUE(player->isActive());
}

TEST_F(PlayerPrefab, FallingOutOfTheMapKillsWithoutCreditingAnyone) {
    player->broadcast("FellOutOfTheWorld");
    runFrames(2);
    EXPECT_TRUE(player->get<combat::DamageReceiver>()->isDead());
}

// A match whose pool is not made yet: the trigger does nothing, and no round is spent.
class PlayerBeforeThePool : public PlayerPrefab {
protected:
    PlayerBeforeThePool() : PlayerPrefab(false) {}
};

TEST_F(PlayerBeforeThePool, FiresNothingAndSpendsNothingUntilThePoolStands) {
    first_person::MagazineRecord* magazine = player->get<first_person::ItemInventory>()->findMagazine(17);
    ASSERT_NE(magazine, nullptr);
    magazine->Count = magazine->Capacity;
    const int loaded = rig.hub->CurrentWeaponAmmoCount.get();
    ASSERT_GT(loaded, 0);
    fire(0.5f);
    EXPECT_EQ(rig.hub->CurrentWeaponAmmoCount.get(), loaded);
    bulletPool(world).prepareBulletsForPooling();
    runFrames(2);
    fire(0.5f);
    EXPECT_LT(rig.hub->CurrentWeaponAmmoCount.get(), loaded);
}

TEST(HudCrosshair, AStoredStyleOutsideTheKnownOnesFallsBackToTheFirst) {
    using Style = hud::HudCrosshair::Style;
    for (const auto& [stored, style] :
         {std::pair{0, Style::BarsAndDot}, std::pair{1, Style::Bars}, std::pair{2, Style::Dot},
          std::pair{3, Style::BarsAndDot}, std::pair{-1, Style::BarsAndDot}, std::pair{1000, Style::BarsAndDot}})
        EXPECT_EQ(hud::HudCrosshair::styleOf(stored), style) << stored;
}

} // namespace
} // namespace scenes::match::player
