/*
 * Plays through a match's player prefab with scripted keys, hits and settings, and checks what the
 * player, HUD, camera and aim help do in answer. The main fixture sets up global match state,
 * builds player, HUD and target in that order, then runs a second of frames, so tests begin with a
 * rifle already in hand. Time moves only through frame counts, sixty to a second, so each wait is
 * chosen against a delay in the game code. Match settings, flags and the event bus are global and
 * shared between tests, so tests that change them mostly put them back or unsubscribe before
 * ending.
 */
#include "scenes/match/player/PlayerPrefab.h"
#include "combat/aim/CrosshairController.h"
#include "combat/body/qv_BodyAnimator.h"
#include "combat/damage/DamageReceiver.h"
#include "combat/damage/PlayerDamageReceiver.h"
#include "combat/fire/BulletPooling.h"
#include "combat/fire/GunProperties.h"
#include "combat/fire/zr_Bullet.h"
#include "combat/pickups/WeaponPickable.h"
#include "combat/pickups/zr_ItemPickup_modified.h"
#include "combat/pickups/zr_PlayerRespawner_modified.h"
#include "combat/pickups/zr_Remover_modified.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "localization/LocalizationDataDictionary.h"
#include "match/GlobalFindObjects.h"
#include "match/RootUI_Controller.h"
#include "match/hud/CameraShakeOnShoot.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/character/Soldier.h"
#include "platform/core/Provided.h"
#include "platform/core/WallClock.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/FirstPersonTest.h"
#include "platform/first_person/GameplayFlags.h"
#include "platform/first_person/GlobalEventBus.h"
#include "platform/first_person/ItemInventory.h"
#include "platform/first_person/PlayerCamera.h"
#include "platform/first_person/PowerupBase.h"
#include "platform/first_person/TouchLookArea.h"
#include "platform/first_person/TouchWeaponPicker.h"
#include "platform/first_person/WeaponSelector.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/match/hud/HudCrosshair.h"
#include "scenes/match/hud/MatchHud.h"
#include "scenes/match/hud/zr_SimpleHUDMobile_modified.h"
#include "scenes/match/player/LocalPlayer.h"
#include "scenes/match/player/zr_RagdollHandler.h"
#include "settings/CrosshairStyles.h"
#include "settings/GetSetGlobalVars.h"
#include "state/GlobalVars.h"

namespace scenes::match::player {
namespace {

using core::Vec3;
using input::Key;

// The player built as a match builds it, on the floor 10 m before a target box that takes damage.
class PlayerPrefab : public first_person::FirstPersonTest {
protected:
    // Both parameters exist for derived fixtures: one leaves the bullet pool unmade, the other
    // changes the language. The order inside matters: systems come before the objects that use
    // them, the match settings before the player that is built under them, and the player before
    // the HUD that takes a reference to it.
    explicit PlayerPrefab(bool poolReady = true,
                          state::LanguagesAvailable language = state::LanguagesAvailable::English) {
        world.addSystem<animation::AnimationSystem>();
        world.addSystem<audio::AudioSystem>(audio::Output::Silent);
        // The first scene fills the table and the player has chosen the language before a match is built.
        world.build("Localization",
                    [](scene::Object& object) { object.add<localization::LocalizationDataDictionary>(); });
        runFrames(1);
        state::GlobalVars.languageChoosed = language;
        state::GlobalVars.isSinglePlayer = true;
        state::GlobalVars.gameModeChoosed = "DeathMatch";
        state::GlobalVars.teamChoosed = "Team1";
        // The player starts at z = -10 and the target stands at z = 0, so a hub rotation of {0, 0}
        // looks straight at it. Tests that turn the view rely on this.
        player = &buildPlayer(world, {.position = {0, 0, -10}});
        hud::buildHud(world, *player);
        target = world
                     .build("Target",
                            [](scene::Object& dummy) {
                                dummy.setPosition({0, 1.2f, 0});
                                // The tag differs from the chosen "Team1", which makes the target
                                // an enemy for the aim help.
                                dummy.setTag("Team2");
                                dummy.setLayer(first_person::CollisionLayers::Enemy);
                                dummy.add<physics::BoxCollider>(Vec3{0.6f, 1.6f, 0.4f});
                                dummy.add<combat::DamageReceiver>();
                            })
                     .get<combat::DamageReceiver>();
        if (poolReady) bulletPool(world).prepareBulletsForPooling();
        // One second of frames lets the start weapon come up. Tests call inHand() at once and
        // expect the AK47 there.
        runFrames(60);
        rig.hub = player->get<first_person::PlayerEventHub>();
    }

    // Holds the key for the given frames, then runs one more with it released, so that the next
    // press of the same key is seen as a new one.
    void press(Key key, int frames = 1) {
        input.keyChanged(key, true);
        runFrames(frames);
        input.keyChanged(key, false);
        runFrames(1);
    }

    // Holds fire for the seconds at 60 frames a second.
    void fire(float seconds) {
        input.keyChanged(Key::MouseLeft, true);
        // The cast drops any fraction of a frame: 0.5 s gives 30 frames and 0.05 s gives 3. The
        // fixed step keeps the number of shots the same on every machine.
        runFrames(static_cast<int>(seconds * 60), 1 / 60.0f);
        input.keyChanged(Key::MouseLeft, false);
        // Half a second passes after the release too, so a call lasts longer than its argument:
        // fire(0.05f) takes 33 frames in all. Count it in when a test depends on elapsed time.
        runFrames(30, 1 / 60.0f);
    }

    // Gives the first active weapon model below the player, or null when none is out, as after a
    // death. Check the result before using it, and ask again after a switch, since the old pointer
    // still names the old weapon.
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
    // The shake table beside the camera knows the weapon in hand, and learns the next one taken.
    auto* shake = player->getInChildren<::match::CameraShakeOnShoot>();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->weaponSelected, "AK47");
    // Takes another weapon. The two checks below belong together: the first says the shake table
    // agrees with the hand, the second that the weapon really changed, without which the first
    // would prove nothing.
    press(Key::Digit1);
    runFrames(60);
    EXPECT_EQ(shake->weaponSelected, inHand()->object().name());
    EXPECT_NE(shake->weaponSelected, "AK47");
}

// Fires first with the view turned by 90 degrees and then straight at the target, so that the
// direction of the camera alone decides between a miss and a kill.
TEST_F(PlayerPrefab, ShotsGoWhereTheCameraLooksAndKillTheTarget) {
    int hits = 0;
    bool killed = false;
    core::Tracked listener;
    // The kill flag is gathered with |=, so it stays true once one hit reports a kill, whatever
    // later hits report.
    combat::zr_Bullet::bodyHit.subscribe(&listener, [&](scene::Object&, bool kill) { ++hits, killed |= kill; });
    // Turned away, the whole burst misses.
    rig.hub->Rotation.set({0, 90});
    runFrames(2);
    fire(0.5f);
    EXPECT_FLOAT_EQ(target->CurrentHealth, target->MaxHealth);
    // With the next line this brackets the burst: of a magazine of 30, at least one and at most
    // nine rounds may be gone after half a second.
    EXPECT_LT(rig.hub->CurrentWeaponAmmoCount.get(), 30) << "the burst was fired";
    EXPECT_GT(rig.hub->CurrentWeaponAmmoCount.get(), 20) << "at the gun's pace";

    rig.hub->Rotation.set({0, 0});
    runFrames(2);
    // Aimed taps, the recoil settling between them, as a player fires at 10 m.
    const auto dead = [&] { return !target || target->isDead(); };
    // Eight taps are the limit, so a target that takes no damage fails the check below instead of
    // looping for ever. Each tap is 3 frames of fire, 30 released and 24 more, a little under a
    // second.
    for (int tap = 0; tap < 8 && !dead(); ++tap) {
        fire(0.05f);
        runFrames(24, 1 / 60.0f);
    }
    // The health is read only when the check fails, and then the target is still alive, so the
    // handle can be followed even though a kill may have emptied it.
    EXPECT_TRUE(dead()) << "health left " << target->CurrentHealth;
    EXPECT_GT(hits, 0) << "the hit marker heard the player's hits";
    EXPECT_TRUE(killed) << "and the one that killed";
}

TEST_F(PlayerPrefab, OneCrouchPressTogglesOnceHoweverLongItIsHeld) {
    // Each pass leaves the crouch in the other state, so the passes cover both directions: on,
    // off, on. That is why the check compares with the state before and not with a fixed value.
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
            // The rounds share the kind object of the weapon's own magazine, so what is picked up
            // lands in the same stock that the test reads.
            pickUp.m_Item.Type = kind;
            pickUp.Amount = amount;
        });
    });
}

// Collects the texts sent over the global bus under "HUDText", in order of arrival, for as long as
// the object lives. Create it before the action whose text is expected, as earlier texts are not
// replayed.
class HudTexts : public core::Tracked {
public:
    HudTexts() {
        first_person::GlobalEventBus::subscribe<scene::Object*, std::string>(
            "HUDText", this, [this](scene::Object*, const std::string& text) { seen.push_back(text); });
    }
    // The bus is global and outlasts the test, while the handler holds a pointer to this object.
    // Without this line a text sent by a later test would be written into freed memory.
    ~HudTexts() { first_person::GlobalEventBus::unsubscribe("HUDText", this); }
    std::vector<std::string> seen;
};

// Runs the same pick-up twice, once alive and once dead, so the only difference between taking and
// leaving the rounds is the death.
TEST_F(PlayerPrefab, PickUpsGiveAndSaySoAndADeadPlayerTakesNothing) {
    HudTexts texts;
    first_person::WeaponViewModel* rifle = inHand();
    ASSERT_TRUE(rifle && rifle->magazine);
    const auto rounds = rifle->magazine->UnitType;
    auto* inventory = player->get<first_person::ItemInventory>();
    ASSERT_NE(inventory, nullptr);
    // Sets the stock to 10 and keeps that number in one step. With 5 rounds lying there, the stock
    // must read 15 afterwards, and still 15 after the dead player stood on the second box.
    const int before = inventory->stockOf(rounds).Count = 10;
    lyingRounds(world, player->position(), rounds, 5);
    runFrames(5);
    EXPECT_EQ(inventory->stockOf(rounds).Count, before + 5);
    EXPECT_THAT(texts.seen, testing::Contains("Picked up 5 AK47 rounds."));
    // This also matters for the second half: the first box has to be gone, or the later search by
    // name could find it instead of the new one.
    EXPECT_EQ(world.findByName("Rounds"), nullptr) << "taken, it goes";

    // Full health is 1, so a damage of 2 kills at once. Other tests here use the same number for a
    // certain death.
    player->get<combat::DamageReceiver>()->Damage(2.0f);
    runFrames(2);
    // The text of the first pick-up is dropped, or the check for silence below would find it.
    texts.seen.clear();
    lyingRounds(world, player->position(), rounds, 5);
    runFrames(5);
    EXPECT_EQ(inventory->stockOf(rounds).Count, before + 5);
    EXPECT_TRUE(texts.seen.empty());
    EXPECT_NE(world.findByName("Rounds"), nullptr) << "it stays for the living";
    // A dead player is refused a weapon as well, by the return value and not only by rounds
    // staying on the ground.
    EXPECT_FALSE(player->get<combat::InstantiatePlayerWeapon>()->TryPickWeapon(13));
}

// A player who chose Russian reads the pick-up in Russian, the rounds named as the weapon is named everywhere.
class RussianPlayerPrefab : public PlayerPrefab {
protected:
    // Only the language differs. It has to go through the base constructor because the choice must
    // stand before the player and the HUD are built.
    RussianPlayerPrefab() : PlayerPrefab(true, state::LanguagesAvailable::Russian) {}
};

TEST_F(RussianPlayerPrefab, SaysThePickUpInTheChosenLanguage) {
    HudTexts texts;
    first_person::WeaponViewModel* rifle = inHand();
    ASSERT_TRUE(rifle && rifle->magazine);
    const auto rounds = rifle->magazine->UnitType;
    player->get<first_person::ItemInventory>()->stockOf(rounds).Count = 10;
    lyingRounds(world, player->position(), rounds, 5);
    runFrames(5);
    EXPECT_THAT(texts.seen, testing::Contains("Подобрано: патроны AK47 ×5."));
}

// Follows the health through the static facade: 1 at the start, still 1 after the player's own
// bullet, 0.7 after 0.3 from the target, then dead. The attacker passed in is the only difference
// between the first two hits.
TEST_F(PlayerPrefab, TheLocalPlayerFacadeHurtsAndEndsThePlayerButNeverByTheirOwnBullet) {
    using player::LocalPlayer;
    using Type = combat::zr_DamageInfo::DamageType;
    ASSERT_EQ(LocalPlayer::EventHandler.get(), rig.hub);
    ASSERT_NE(LocalPlayer::DamageHandler.get(), nullptr);
    EXPECT_NE(LocalPlayer::RagdollHandler.get(), nullptr);
    auto& health = *LocalPlayer::DamageHandler;
    LocalPlayer::Damage(0.3f, player, Type::Bullet);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 1) << "the player's own bullet";
    LocalPlayer::Damage(0.3f, &target->object(), Type::Bullet);
    EXPECT_FLOAT_EQ(health.CurrentHealth, 0.7f);
    LocalPlayer::Die(0.5f);
    runFrames(2);
    EXPECT_TRUE(rig.hub->Dead.isActive());
    // The start time of the death is the evidence: a second death would start the activity again
    // and move it. The ten frames that follow make sure such a restart would carry a different
    // time.
    const float diedAt = rig.hub->Dead.startedAt();
    runFrames(10);
    LocalPlayer::Die(0.5f);
    runFrames(2);
    EXPECT_EQ(rig.hub->Dead.startedAt(), diedAt) << "the dead die once";
}

// A match arms the player while the side is chosen, before the fight's HUD is up.
class ArmedBeforeTheHud : public first_person::FirstPersonTest {};

TEST_F(ArmedBeforeTheHud, TheScopeButtonFollowsTheWeaponInHandOnceTheHudIsUp) {
    world.addSystem<animation::AnimationSystem>();
    world.addSystem<audio::AudioSystem>(audio::Output::Silent);
    state::GlobalVars.isSinglePlayer = true;
    state::GlobalVars.gameModeChoosed = "DeathMatch";
    scene::Object& player = buildPlayer(world, {.position = {0, 0, -10}});
    // The rifle is taken during this second, while there is no HUD to hear of it. The HUD must
    // therefore read the weapon in hand when it comes up, and cannot wait for the next switch.
    runFrames(60);
    hud::buildHud(world, player);
    runFrames(10);
    const auto* hud = ::match::GlobalFindObjects::RootUI_ControllerInst.get();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->zoomButtonInst.get(), nullptr);
    EXPECT_FALSE(hud->zoomButtonInst->isActiveSelf()) << "the rifle in hand has no scope";
}

// Death has two stages: the health is used up at once, while the Dead activity starts after a
// delay. The reset is sent between them, and the pending second stage must not happen any more.
TEST_F(PlayerPrefab, AResetBeforeTheDeathLandsKeepsThePlayerAliveAndInControl) {
    auto* health = player->get<combat::DamageReceiver>();
    health->Damage(combat::zr_DamageInfo{2.0f, nullptr, combat::zr_DamageInfo::DamageType::Unknown, "Body", 100});
    ASSERT_TRUE(health->isDead());
    player->send("Reset"); // A new round starts before the death's delay has run out.
    // Two seconds, longer than the delay, so a death that was still pending would have shown by
    // now.
    runFrames(120);
    EXPECT_FALSE(health->isDead());
    EXPECT_FALSE(rig.hub->Dead.isActive());
    EXPECT_TRUE(player->isActive());
}

TEST_F(PlayerPrefab, FallingOutOfTheMapKillsWithoutCreditingAnyone) {
    // Half a second after coming back the player may still pass where the fall left them; later the fall kills.
    player->get<combat::zr_PlayerRespawner_modified>()->PickSpawnPoint(player->position(), player->rotation());
    runFrames(30);
    player->broadcast("FellOutOfTheWorld");
    runFrames(2);
    EXPECT_FALSE(player->get<combat::DamageReceiver>()->isDead()) << "0.5 s after the respawn";
    // With the 32 frames already run this makes 92, about 1.5 s after the respawn, and the same
    // message now kills.
    runFrames(60);
    player->broadcast("FellOutOfTheWorld");
    runFrames(2);
    EXPECT_TRUE(player->get<combat::DamageReceiver>()->isDead()) << "1.5 s after the respawn";
}

// Degrees between the view and the way to the target's middle.
float angleToTarget(const scene::Object& target) {
    const scene::Object& eye = ::match::GlobalFindObjects::zr_FPCameraInst->object();
    // The target must not sit exactly at the eye, since a vector of length zero has no direction
    // to normalize.
    const Vec3 toward = glm::normalize(target.position() - eye.position());
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN
    // and every comparison with the angle would fail. The clamp keeps a perfect aim at 0 degrees.
    return glm::degrees(std::acos(std::clamp(glm::dot(eye.forward(), toward), -1.0f, 1.0f)));
}

// Looks straight at the enemy first to show that tracking works, then runs three cases beside the
// view. The help turns the view only when the enemy is in free sight and moving.
TEST_F(PlayerPrefab, AimHelpFollowsAMovingEnemyBesideTheViewAndNothingElse) {
    auto* aim = ::match::GlobalFindObjects::CrosshairControllerInst.get();
    ASSERT_NE(aim, nullptr);
    scene::Object& enemy = target->object();
    runFrames(3);
    EXPECT_TRUE(aim->TrackingEnemy());
    EXPECT_TRUE(aim->highlighted()) << "the crosshair is red on the enemy";

    struct Case {
        const char* what;
        float step; // The enemy's sideways move per frame, in metres.
        // Puts a wall halfway between player and enemy, across the line of sight.
        bool walled;
        // Whether the view is expected to turn towards the enemy. When false, the rotation has to
        // stay exactly as it was, without tolerance.
        bool pulled;
    };
    for (const Case& test :
         {Case{"an enemy moving beside the view", 0.002f, false, true},
          Case{"an enemy standing still", 0, false, false}, Case{"an enemy behind a wall", 0.002f, true, false}}) {
        // A case that pulled the view leaves it turned, so each one starts again from straight
        // ahead.
        rig.hub->Rotation.set({0, 0});
        // At 10 m, 0.75 m to the side is a little over 4 degrees from the view: near enough for
        // the help, too far for the crosshair to be on the enemy.
        enemy.setPosition({0.75f, 1.2f, 0});
        scene::Object* wall = test.walled ? &box3("Wall", {0, 1.5f, -5}, {4, 3, 0.2f}) : nullptr;
        runFrames(3); // The highlight shows the frame before.
        EXPECT_FALSE(aim->highlighted()) << test.what;
        const float before = angleToTarget(enemy);
        const core::Vec2 view = rig.hub->Rotation.get();
        for (int frame = 0; frame < 60; ++frame) {
            // In the moving cases 60 steps of 0.002 m add 0.12 m, so the enemy ends 0.87 m to the
            // side. With a still view the angle would grow from about 4.3 to 5 degrees, so a fall
            // below 80 percent of the start can only come from the help.
            enemy.setPosition(enemy.position() + Vec3{test.step, 0, 0});
            runFrames(1, 1 / 60.0f);
        }
        const float after = angleToTarget(enemy);
        if (test.pulled)
            EXPECT_LT(after, before * 0.8f) << test.what;
        else
            EXPECT_EQ(rig.hub->Rotation.get(), view) << test.what;
        // Tracking and pulling are separate: the enemy standing still is tracked although the view
        // does not move, and only the wall ends the tracking.
        EXPECT_EQ(aim->trackedEnemy() != nullptr, !test.walled) << test.what;
        // Removed before the next case, or the wall would hide the enemy there too. The frame
        // after it lets the removal take effect.
        if (wall) wall->destroy();
        runFrames(1);
    }
}

TEST_F(PlayerPrefab, TheAimHelpTracksBotsByTheirHitZonesButNeverTheOwnSide) {
    auto* aim = ::match::GlobalFindObjects::CrosshairControllerInst.get();
    ASSERT_NE(aim, nullptr);
    // 30 m to the side at 10 m distance is about 72 degrees off the view, so the target cannot be
    // what gets tracked.
    target->object().setPosition({30, 1.2f, 0}); // The paper target is out of the way.
    // Builds a soldier whose side tag sits on the root while the layer and the trigger box sit on
    // a child, the zone. To tell friend from enemy, the aim help has to get from the zone it meets
    // to the soldier above it.
    const auto zoneOf = [&](std::string_view side) -> scene::Object& {
        return world.build("Soldier", [&](scene::Object& soldier) {
            soldier.setTag(side);
            scene::Object& zone = soldier.addChild("Spine");
            zone.setLocalPosition({0, 1.6f, 0}); // At eye height, in the middle of the view.
            zone.setLayer(first_person::CollisionLayers::HitZone);
            zone.add<physics::BoxCollider>(Vec3{0.5f, 0.7f, 0.3f}).setTrigger(true);
        });
    };
    scene::Object& mate = zoneOf("Team1");
    runFrames(5);
    EXPECT_EQ(aim->trackedEnemy(), nullptr) << "a teammate in the sights";
    EXPECT_FALSE(aim->highlighted());
    // Both soldiers are built in the same place, so the teammate has to go first or it would stand
    // in the enemy's way.
    mate.destroy();
    zoneOf("Team2");
    runFrames(5);
    EXPECT_NE(aim->trackedEnemy(), nullptr) << "an enemy's hit zone";
    EXPECT_TRUE(aim->highlighted());
}

// Brackets both delays from each side: help is on after 0.4 s of held fire and off after 0.6 s,
// then still off 0.6 s after the release and on again after 0.8 s. Changing either delay beyond
// these bounds means changing the frame counts.
TEST_F(PlayerPrefab, HeldFireSwitchesTheAimHelpOffUntilShortlyAfterIt) {
    auto* aim = ::match::GlobalFindObjects::CrosshairControllerInst.get();
    ASSERT_NE(aim, nullptr);
    input.keyChanged(Key::MouseLeft, true);
    runFrames(24, 1 / 60.0f);
    EXPECT_TRUE(aim->AssistedTargeting) << "a tap keeps the help";
    runFrames(12, 1 / 60.0f);
    EXPECT_FALSE(aim->AssistedTargeting) << "half a second of fire ends it";
    input.keyChanged(Key::MouseLeft, false);
    runFrames(36, 1 / 60.0f);
    EXPECT_FALSE(aim->AssistedTargeting);
    runFrames(12, 1 / 60.0f);
    EXPECT_TRUE(aim->AssistedTargeting) << "three quarters of a second after the fire stops";
}

TEST_F(PlayerPrefab, DroppingBuyingAndDyingStopTheReloadFirst) {
    const auto reloading = [&] {
        // Inactive weapons are included on purpose. A gun just put away is inactive, and a reload
        // state stuck in it would be missed by a search of the active ones.
        for (auto* gun : player->getAllInChildren<first_person::WeaponViewModel>(scene::Inactive::Include))
            if (gun->stateEnabled("Reload") || gun->stateEnabled("Reload2")) return true;
        return rig.hub->Reload.isActive();
    };
    // Fires before pressing the reload key, so that the magazine has room for rounds. The
    // assertion inside leaves only this lambda when it fails, and the test goes on after the call.
    const auto startReload = [&] {
        fire(0.2f);
        press(Key::R);
        ASSERT_TRUE(rig.hub->Reload.isActive());
    };
    startReload();
    press(Key::G);
    runFrames(40);
    EXPECT_FALSE(reloading()) << "dropped";
    EXPECT_NE(world.find<combat::zr_Remover_modified>(), nullptr) << "the rifle is on its way to the ground";
    // Either an empty hand or another weapon is accepted, as long as the dropped rifle is not also
    // still held.
    EXPECT_TRUE(!inHand() || inHand()->object().name() != "AK47") << "and not in hand as well";

    auto* hands = player->get<combat::InstantiatePlayerWeapon>();
    // Weapons are given by number: 17 is the AK47, 2 the Glock and 21 the Scout, as the name
    // checks after each call confirm.
    hands->WeaponToInstantiate(17);
    runFrames(40);
    ASSERT_TRUE(inHand() && inHand()->object().name() == "AK47");
    startReload();
    hands->WeaponToInstantiate(2);
    runFrames(40);
    EXPECT_FALSE(reloading()) << "bought";
    EXPECT_TRUE(inHand() && inHand()->object().name() == "Glock");

    // The third reload is made with the pistol, so the stop is not tied to the rifle.
    startReload();
    player->get<combat::DamageReceiver>()->Damage(2.0f);
    runFrames(120); // Past the death's delay.
    ASSERT_TRUE(rig.hub->Dead.isActive());
    EXPECT_FALSE(reloading()) << "died";
    EXPECT_EQ(inHand(), nullptr);
}

// Two kinds of leftover are looked for after a switch: the rifle's firing spread, and the narrowed
// view and scope picture of the sniper rifle.
TEST_F(PlayerPrefab, SwitchingWeaponsLeavesNoFiringTermAndTheScopeRestoresTheView) {
    first_person::WeaponViewModel* rifle = inHand();
    ASSERT_NE(rifle, nullptr);
    auto* rifleSpread = rifle->object().get<combat::GunProperties>();
    ASSERT_NE(rifleSpread, nullptr);
    first_person::MagazineRecord* magazine = player->get<first_person::ItemInventory>()->findMagazine(17);
    ASSERT_NE(magazine, nullptr);
    // A full magazine makes sure the held trigger fires, so that there is a spread to clear.
    magazine->Count = magazine->Capacity;
    input.keyChanged(Key::MouseLeft, true);
    runFrames(4, 1 / 60.0f);
    EXPECT_GT(rifleSpread->firingSpeadReached, 0);
    auto* hands = player->get<combat::InstantiatePlayerWeapon>();
    hands->WeaponToInstantiate(2); // The pistol, while the trigger is still held.
    runFrames(20);
    input.keyChanged(Key::MouseLeft, false);
    runFrames(20);
    ASSERT_TRUE(inHand() && inHand()->object().name() == "Glock");
    // Read through the pointer taken before the switch, so it is the rifle put away that is
    // checked and not the pistol. The trigger was held across the change, so the rifle must be
    // cleared by the switch itself and not by the release.
    EXPECT_EQ(rifleSpread->firingSpeadReached, 0) << "no halved walking left behind";
    EXPECT_FALSE(rifleSpread->isPlayerFiring);

    // The scoped rifle: scoped in, then put away mid-reload, gives the whole view back every time.
    auto* camera = ::match::GlobalFindObjects::zr_FPCameraInst.get();
    const float base = camera->BaseFieldOfView;
    auto* aim = ::match::GlobalFindObjects::CrosshairControllerInst.get();
    ASSERT_TRUE(aim && aim->CrosshairSniper && aim->baseCrosshair);
    // The first pass scopes in and changes to the knife. The second fires one tap, starts a
    // reload, presses the scope button in the middle of it and then changes. The view must come
    // back in both.
    for (const bool midReload : {false, true}) {
        hands->WeaponToInstantiate(21);
        runFrames(60);
        ASSERT_TRUE(inHand() && inHand()->object().name() == "Scout");
        if (midReload) {
            fire(0.05f);
            runFrames(60);
            press(Key::R);
            runFrames(50); // Into the reload's second pose.
        }
        press(Key::MouseRight);
        runFrames(10);
        // Only the first pass expects the scope to open. What the press does during a reload is
        // left unchecked, and only the state after the change counts.
        if (!midReload) {
            EXPECT_LT(camera->RenderingFieldOfView(), base) << "scoped";
            EXPECT_TRUE(aim->CrosshairSniper->isActiveSelf()) << "the scope's picture is up";
            EXPECT_FALSE(aim->baseCrosshair->isActiveSelf());
        }
        press(Key::Digit1);
        runFrames(40);
        EXPECT_FLOAT_EQ(camera->RenderingFieldOfView(), base) << (midReload ? "mid-reload" : "scoped");
        EXPECT_FALSE(aim->CrosshairSniper->isActiveSelf());
        EXPECT_TRUE(aim->baseCrosshair->isActiveSelf()) << "the knife's crosshair is back";
        // Takes the rifle again to show that nothing stuck to it: a reload state left on would
        // keep the scope shut.
        hands->WeaponToInstantiate(21);
        runFrames(60);
        EXPECT_FALSE(inHand()->stateEnabled("Reload2")) << "the scope is free again";
        press(Key::MouseRight);
        runFrames(10);
        EXPECT_LT(camera->RenderingFieldOfView(), base) << "and scopes in";
        // Scopes out and returns to the knife, so the second pass begins with a whole view like
        // the first.
        press(Key::MouseRight);
        runFrames(10);
        press(Key::Digit1);
        runFrames(40);
    }
}

TEST_F(PlayerPrefab, ClimbingAndTheScopeHideTheCrosshairAndTheScopeBobsAtTheStickPaceWhileWalking) {
    auto* aim = ::match::GlobalFindObjects::CrosshairControllerInst.get();
    ASSERT_TRUE(aim && aim->baseCrosshair && aim->CrosshairSniper);
    runFrames(5);
    ASSERT_TRUE(aim->baseCrosshair->isActiveSelf());
    // No frame runs between starting or stopping an activity and the check, so the crosshair has
    // to react to the change itself and not in its next update.
    for (first_person::HubActivity* activity : {&rig.hub->Climb, &rig.hub->Zoom}) {
        activity->tryStart();
        EXPECT_FALSE(aim->baseCrosshair->isActiveSelf()) << activity->name();
        activity->stop();
        EXPECT_TRUE(aim->baseCrosshair->isActiveSelf()) << activity->name();
    }

    player->get<combat::InstantiatePlayerWeapon>()->WeaponToInstantiate(21);
    runFrames(60);
    press(Key::MouseRight);
    runFrames(10);
    ASSERT_TRUE(aim->CrosshairSniper->isActiveSelf());
    // The animator sits on the scope picture, which is why the rifle is scoped in before it is
    // asked for.
    auto* bob = aim->CrosshairSniper->get<animation::Animator>();
    ASSERT_NE(bob, nullptr);
    input.keyChanged(Key::W, true);
    runFrames(40);
    EXPECT_TRUE(bob->getBool("isPlayerWalking"));
    EXPECT_TRUE(bob->currentState(0).isName("SniperWalkingLoop"));
    // The larger of the two axes counts, not the length of the vector: with only W held the
    // sideways part is zero and the forward part gives the pace.
    const float pace = std::max(std::abs(rig.hub->InputMoveVector.get().x), std::abs(rig.hub->InputMoveVector.get().y));
    EXPECT_GT(pace, 0);
    EXPECT_FLOAT_EQ(bob->speed, pace);
    input.keyChanged(Key::W, false);
    runFrames(12);
    EXPECT_FALSE(bob->getBool("isPlayerWalking"));
    // At rest the animation goes back to its own speed of 0.8 instead of the stick's zero, which
    // would freeze the picture.
    EXPECT_FLOAT_EQ(bob->speed, 0.8f);
}

// Compares head heights through three stages: standing, crouched and fallen. The crouch comes
// before the death so that a body falling from a standing pose can be told from one that took over
// the real pose.
TEST_F(PlayerPrefab, ThePlayersBodyFollowsTheHubUnseenAndTheFallStartsFromItsPose) {
    auto* body = player->getInChildren<combat::qv_BodyAnimator>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->object().layer(), first_person::CollisionLayers::LocalPlayer) << "no first-person camera draws it";
    auto* animator = body->object().get<animation::Animator>();
    auto* living = player->getInChildren<character::Soldier>();
    ASSERT_TRUE(animator && living && living->bone("Head"));
    runFrames(5);
    const float standingHead = living->bone("Head")->position().y;

    input.keyChanged(Key::W, true);
    runFrames(30);
    EXPECT_TRUE(animator->getBool("IsMoving"));
    EXPECT_GT(animator->getFloat("Forward"), 0.5f);
    input.keyChanged(Key::W, false);
    press(Key::Ctrl);
    runFrames(60);
    EXPECT_TRUE(animator->getBool("IsCrouching"));
    // Kept as a copy, because the living body is switched off once the fallen one appears.
    const core::Vec3 crouchedHead = living->bone("Head")->position();
    EXPECT_LT(crouchedHead.y, standingHead - 0.2f);

    player->get<combat::PlayerDamageReceiver>()->Damage(2.0f);
    auto* fall = player->get<zr_RagdollHandler>();
    // Waits for the body up to two seconds and stops as soon as it is there, since the pose must
    // be compared before the fall has changed it much. If none appears the loop ends and the
    // assertion below reports it.
    for (int frame = 0; frame < 120 && !fall->ragdoll(); ++frame)
        runFrames(1);
    ASSERT_TRUE(fall->ragdoll());
    runFrames(2);
    EXPECT_FALSE(living->object().isActive()) << "the living body gives way to the fallen one";
    auto* fallen = fall->ragdoll()->getInChildren<character::Soldier>();
    ASSERT_TRUE(fallen && fallen->bone("Head"));
    // The allowance of 0.2 m is no more than the drop required of the crouch above, so a body that
    // started upright would have its head too far away.
    EXPECT_LT(glm::length(fallen->bone("Head")->position() - crouchedHead), 0.2f) << "it falls from the crouch";
}

// Drops the same rifle twice in multiplayer, first without and then with authority. Over both
// drops there must be one new pick-up and one announcement, both from the second.
TEST_F(PlayerPrefab, OnlineOnlyTheDeviceWithAuthorityMakesAndAnnouncesADroppedGunsPickUp) {
    struct Announced : core::Tracked {
        std::vector<std::pair<std::string, int>> items; // Template path and id.
    } announced;
    // The type list has to be given in full to match the event. Of its eight values the handler
    // keeps the first, the template path, and the fourth, the id.
    first_person::GlobalEventBus::subscribe<std::string, scene::Object*, scene::Object*, int, int, int, std::string,
                                            std::string>(
        "TransmitPickUpItem", &announced,
        [&](const std::string& path, scene::Object*, scene::Object*, const int& id, const int&, const int&,
            const std::string&, const std::string&) { announced.items.emplace_back(path, id); });
    const auto pickUps = [&] { return world.findAll<combat::WeaponPickable>().size(); };
    core::WallClock clock;
    // Makes the clock available for as long as this variable lives. It is declared after the
    // clock, so it is destroyed before it.
    core::Provided<core::WallClock> providedClock{clock};
    state::GlobalVars.isSinglePlayer = false;
    first_person::GameplayFlags::IsMultiplayer = true;
    auto* hands = player->get<combat::InstantiatePlayerWeapon>();
    for (const bool master : {false, true}) {
        first_person::GameplayFlags::IsMaster = master;
        const std::size_t before = pickUps();
        // The rifle is handed out in each pass, because the drop of the one before took it away.
        hands->WeaponToInstantiate(17);
        runFrames(40);
        press(Key::G);
        // Two seconds for the dropped gun to finish falling. The pick-up is counted only after
        // that.
        runFrames(120);
        EXPECT_EQ(pickUps(), before + (master ? 1u : 0u)) << (master ? "master" : "not master");
    }
    // The flags are put back and the handler removed before the assertion below, which would leave
    // the test at once on failure and let later tests run as multiplayer.
    first_person::GameplayFlags::IsMultiplayer = false;
    first_person::GameplayFlags::IsMaster = true;
    state::GlobalVars.isSinglePlayer = true;
    first_person::GlobalEventBus::unsubscribe("TransmitPickUpItem", &announced);
    ASSERT_EQ(announced.items.size(), 1u);
    EXPECT_EQ(announced.items[0].first, "Prefabs/PickableWeapons/AK47");
    EXPECT_NE(announced.items[0].second, 0);
}

TEST_F(PlayerPrefab, AnObstructedSurvivorIsPlacedWhenThePlaceClearsAndKeepsItsWeapons) {
    auto* hands = player->get<combat::InstantiatePlayerWeapon>();
    // Takes a weapon other than the starting AK47. If the late placement gave out new weapons, the
    // Glock would be gone and the last check would notice.
    hands->WeaponToInstantiate(2);
    runFrames(40);
    ASSERT_TRUE(inHand() && inHand()->object().name() == "Glock");
    auto* health = player->get<combat::DamageReceiver>();
    health->Damage(0.4f);
    // Walk off the start, and stand a crate on it: the round's end places the survivor there, which it cannot yet.
    rig.hub->Position.set({3, 0, -10});
    runFrames(5);
    // The crate reaches 0.75 m to each side of the start, so it blocks that place without touching
    // the player 3 m away.
    scene::Object& crate = box3("Crate", {0, 1, -10}, {1.5f, 2, 1.5f});
    runFrames(1);
    auto* respawner = player->get<combat::zr_PlayerRespawner_modified>();
    ASSERT_NE(respawner, nullptr);
    // With this choice a blocked placement waits until the place is clear.
    respawner->m_ObstructionSolver = combat::zr_Respawner::ObstructionSolver::Wait;
    respawner->PickSpawnPointWithoutRespawn();
    runFrames(10);
    // Healing is the sign of the placement: 1 less 0.4 must still read 0.6 while the crate stands
    // there.
    EXPECT_NEAR(health->CurrentHealth, 0.6f, 1e-4f) << "not yet placed";
    crate.destroy();
    runFrames(180);
    EXPECT_FLOAT_EQ(health->CurrentHealth, 1.0f) << "healed as a survivor";
    EXPECT_TRUE(inHand() && inHand()->object().name() == "Glock") << "the same move, not a respawn with new weapons";
}

TEST_F(PlayerPrefab, AHealthKitHealsTheHurtAndIsLeftByTheHealthyAndTheDead) {
    auto* health = player->get<combat::DamageReceiver>();
    HudTexts texts;
    // Lays a kit at the player's feet and tells whether it is still there to take after five
    // frames: true means left, false means taken. It is destroyed in either case, so that the next
    // call meets only its own kit.
    const auto kitHere = [&] {
        scene::Object& kit = *world.instantiate(world.templateAt(kHealthPickUpTemplate), player->position(), {});
        runFrames(5);
        // Asked before the kit is destroyed. A taken kit still exists as an object and only
        // reports itself unavailable, so a search by name would not tell the two apart.
        const bool lying = kit.get<first_person::PowerupBase>()->isAvailable();
        kit.destroy();
        runFrames(1);
        return lying;
    };
    EXPECT_TRUE(kitHere()) << "at full health it stays";
    // Leaves a health of 0.4, which the kit must bring back to 1.
    health->Damage(0.6f);
    runFrames(2);
    EXPECT_FALSE(kitHere()) << "hurt, the player takes it";
    EXPECT_FLOAT_EQ(health->CurrentHealth, 1.0f);
    EXPECT_THAT(texts.seen, testing::Contains("Health restored."));
    health->Damage(2.0f);
    runFrames(2);
    EXPECT_TRUE(kitHere()) << "the dead take nothing";
}

TEST(HudTexts, ShowRoundsAndSharesAsThePlayerReadsThem) {
    using Texts = hud::zr_SimpleHUDMobile_modified;
    // Without a weapon both numbers read 0, even though 12 and 40 are passed in.
    EXPECT_EQ(Texts::ammoText(0, 12, 40), "<size=22>0</size><size=16>/0</size>") << "nothing in hand";
    EXPECT_EQ(Texts::ammoText(17, 25, 90), "<size=22>25</size><size=16>/90</size>");
    // Shares are rounded up, so 0.001 still shows 1, and a negative one shows 0. In floats 1 - 0.7
    // is slightly more than 0.3, and a plain rounding up would show 31, so the function has to
    // forgive so small an excess.
    for (const auto& [share, shown] :
         {std::pair{0.355f, "36"}, std::pair{0.0f, "0"}, std::pair{-0.2f, "0"}, std::pair{1.0f, "100"},
          std::pair{0.001f, "1"}, std::pair{1.0f - 0.7f, "30"}, std::pair{1.0f - 0.25f - 0.1f, "65"}})
        EXPECT_EQ(Texts::shareText(share), shown) << share;
}

TEST_F(PlayerPrefab, AHintFadesInAndOutAndANewOneStartsAgain) {
    ui::Text* line = nullptr;
    // The text line has no handle of its own, so it is found by its parent's name. Renaming
    // "Hints" in the HUD breaks this search and is reported by the assertion below.
    for (ui::Text* text : world.findAll<ui::Text>())
        if (text->object().parent() && text->object().parent()->name() == "Hints") line = text;
    ASSERT_NE(line, nullptr);
    rig.hub->HUDText.send("First.");
    runFrames(60);
    rig.hub->HUDText.send("Second.");
    runFrames(6);
    EXPECT_EQ(line->text(), "Second.");
    runFrames(180); // 3.1 s after the second.
    EXPECT_EQ(line->text(), "Second.");
    // Brings the time to 198 frames, 3.3 s after the second hint and just past its end.
    runFrames(12);
    EXPECT_EQ(line->text(), "") << "gone 3.25 s after the last hint";
}

TEST_F(PlayerPrefab, EachDeathLeavesABodyThatTheCameraWatchesUntilTheRespawn) {
    auto* camera = ::match::GlobalFindObjects::zr_FPCameraInst.get();
    auto* health = player->get<combat::DamageReceiver>();
    // Counts the bodies lying in the world by the name of their root objects. The comparison adds
    // 1 for a match and 0 otherwise.
    const auto bodies = [&] {
        int count = 0;
        for (scene::Object* root : world.roots())
            count += root->name() == "PlayerRagdoll";
        return count;
    };
    for (int death = 1; death <= 2; ++death) {
        health->Damage(2.0f);
        runFrames(60);
        ASSERT_TRUE(rig.hub->Dead.isActive());
        // Bodies are not cleared at a respawn, so the second death must find two of them.
        EXPECT_EQ(bodies(), death);
        ASSERT_NE(camera->deathView(), nullptr) << "death " << death;
        EXPECT_GT(camera->object().position().y, 1.0f) << "above the body";
        // Four seconds cover the respawn delay. The camera must let go of the body by then, or the
        // player would come back looking at it.
        runFrames(240); // The respawn.
        EXPECT_FALSE(rig.hub->Dead.isActive());
        EXPECT_EQ(camera->deathView(), nullptr) << "back in the player's eyes";
    }
    using Handler = zr_RagdollHandler;
    // A head hit pushes hardest and a lower leg least. The other zones, including an empty name,
    // get 80, so a zone without an entry of its own still has an impulse.
    for (const auto& [zone, impulse] :
         {std::pair{"Head", 140.0f}, std::pair{"Spine1", 80.0f}, std::pair{"LeftUpLeg", 80.0f},
          std::pair{"RightLeg", 50.0f}, std::pair{"", 80.0f}, std::pair{"LeftHand", 80.0f}})
        EXPECT_FLOAT_EQ(Handler::impulseOf(zone), impulse) << zone;
}

// Checks the freeze in three parts: walking and crouching are blocked, firing is not, and the same
// walk works once the freeze is lifted. The last part shows that the player stood still because of
// the flag and not because of a dead key or an obstacle.
TEST_F(PlayerPrefab, FrozenThePlayerNeitherWalksNorCrouchesButStillFires) {
    state::GlobalVars.isPlayerFreezed = true;
    const Vec3 start = player->position();
    input.keyChanged(Key::W, true);
    runFrames(30);
    input.keyChanged(Key::W, false);
    press(Key::Ctrl);
    runFrames(10);
    EXPECT_LT(glm::length(player->position() - start), 0.01f) << "no step";
    EXPECT_FALSE(rig.hub->Crouch.isActive());
    first_person::MagazineRecord* magazine = player->get<first_person::ItemInventory>()->findMagazine(17);
    // Filled to the top so that the loss of a single round is enough to pass the comparison with
    // the capacity.
    magazine->Count = magazine->Capacity;
    fire(0.3f);
    EXPECT_LT(magazine->Count, magazine->Capacity) << "the trigger is not frozen";
    state::GlobalVars.isPlayerFreezed = false;
    input.keyChanged(Key::W, true);
    runFrames(30);
    input.keyChanged(Key::W, false);
    EXPECT_GT(glm::length(player->position() - start), 0.5f);
}

// First checks that stored values reach the pad, then that the scope uses its own pair. The values
// 100 and 60 differ so that swapped axes would be noticed.
TEST_F(PlayerPrefab, TheLookPadFollowsTheStoredSensitivityAndTheScopesPairWhileZoomed) {
    auto* pad = world.find<first_person::TouchLookArea>();
    ASSERT_NE(pad, nullptr);
    auto& sense = state::GlobalVars;
    sense.sensitivityLookValue = 100;
    sense.sensitivityLookValue_Y = 60;
    // The settings are read as the pad comes up.
    auto* binding = pad->object().get<::settings::GetSetGlobalVars>();
    // Turning the component off and on makes it read the settings again. Changing the stored
    // numbers alone would leave the pad with the old ones.
    binding->setEnabled(false);
    binding->setEnabled(true);
    EXPECT_FLOAT_EQ(pad->lookSensitivityValue, 100);
    EXPECT_FLOAT_EQ(pad->lookSensitivityValue_Y, 60);
    EXPECT_FLOAT_EQ(pad->lookSensitivityValue_Zoom_X, sense.sensitivityLookValue_Zoom_X);
    // Both axes get the same value, so that one ratio holds for both of them below.
    sense.sensitivityLookValue = sense.sensitivityLookValue_Y = 50;
    binding->setEnabled(false);
    binding->setEnabled(true);

    // The same drag, held until the smoothing has arrived, looks a fifth as far through the scope (10 against 50).
    const auto settledLook = [&] {
        // The look vector is smoothed and nears its final value over several moves. Forty equal
        // ones let it settle, so that the plain and the zoomed result can be compared.
        for (int step = 0; step < 40; ++step)
            pad->makeTouchMove({40, 20});
        return pad->lookVector();
    };
    const core::Vec2 plain = settledLook();
    EXPECT_GT(plain.x, 0);
    player->get<combat::InstantiatePlayerWeapon>()->WeaponToInstantiate(21);
    runFrames(60);
    press(Key::MouseRight);
    runFrames(10);
    ASSERT_TRUE(rig.hub->Zoom.isActive());
    const core::Vec2 zoomed = settledLook();
    // The order of the factors matters: the multiplication by 10 comes first and makes it a float
    // calculation. Written as (10 / 50), the integers would divide to 0.
    EXPECT_NEAR(zoomed.x, plain.x * 10 / 50, 1e-3f);
    EXPECT_NEAR(zoomed.y, plain.y * 10 / 50, 1e-3f);
}

// In this mode a dead player stays out until placed again, unlike in the fixture's DeathMatch,
// where the respawn comes by itself. The mode is changed before the damage, so the death already
// falls under it.
TEST_F(PlayerPrefab, OutOfARoundThePlayerWatchesThroughAFreeCameraUntilPlacedAgain) {
    state::GlobalVars.gameModeChoosed = "DefaultMatch";
    auto* health = player->get<combat::PlayerDamageReceiver>();
    ASSERT_TRUE(health->spectatorPlayerInst);
    scene::Object& eye = *health->spectatorPlayerInst;
    health->Damage(2.0f);
    // Two and a half seconds, past the death's delay and the change to the spectator's camera.
    runFrames(150);
    EXPECT_FALSE(player->isActive());
    ASSERT_TRUE(eye.isActive()) << "the spectator's camera took over";
    const Vec3 from = eye.position();
    input.keyChanged(Key::W, true);
    runFrames(30);
    input.keyChanged(Key::W, false);
    // More than 1.5 m in half a second asks for over 3 m a second, so a slight drift of the camera
    // does not pass for flying.
    EXPECT_GT(glm::length(eye.position() - from), 1.5f) << "it flies where it looks";
    // Placing the player reverses both changes: the body becomes active again and the spectator's
    // camera goes off.
    player->get<combat::zr_PlayerRespawner_modified>()->PickSpawnPoint();
    runFrames(5);
    EXPECT_TRUE(player->isActive());
    EXPECT_FALSE(eye.isActive());
    state::GlobalVars.gameModeChoosed = "DeathMatch";
}

TEST_F(PlayerPrefab, TheWeaponPickerShowsTheWeaponInHandAndNothingOnceDead) {
    auto* picker = world.find<first_person::TouchWeaponPicker>();
    ASSERT_NE(picker, nullptr);
    // Gives the word "none" for an empty picker, so that the empty state can be compared like a
    // weapon's name and no null is followed.
    const auto shown = [&] { return picker->shownItem() ? picker->shownItem()->name : std::string{"none"}; };
    EXPECT_EQ(shown(), "AK47");
    player->get<combat::InstantiatePlayerWeapon>()->WeaponToInstantiate(2);
    runFrames(30);
    EXPECT_EQ(shown(), "Glock");
    // The picker's index is the same number that the weapon was given by.
    EXPECT_EQ(picker->weaponIndex(), 2);
    player->get<combat::DamageReceiver>()->Damage(2.0f);
    runFrames(60);
    EXPECT_EQ(shown(), "none");
}

// Measures against the resting spread of the weapon in hand instead of a fixed number, so a change
// to the rifle's own spread does not break the test.
TEST_F(PlayerPrefab, TheCrosshairOpensWithTheSpreadAndClosesAgainAtRest) {
    auto* shown = world.find<hud::HudCrosshair>();
    ASSERT_NE(shown, nullptr);
    runFrames(20);
    const float rest = shown->spreadShown();
    EXPECT_GT(rest, 0) << "a rifle's resting spread";
    input.keyChanged(Key::W, true);
    runFrames(30);
    // The margin of 20 keeps small movements of the resting spread from counting as an opening.
    EXPECT_GT(shown->spreadShown(), rest + 20) << "walking opens it";
    input.keyChanged(Key::W, false);
    runFrames(30);
    EXPECT_NEAR(shown->spreadShown(), rest, 0.5f) << "and standing closes it";
    // With the setting off the spread shown is exactly 0, not the resting value. The flag is
    // global and is turned on again at the end.
    state::GlobalVars.isCrosshairDynamic = false;
    runFrames(2);
    EXPECT_EQ(shown->spreadShown(), 0) << "a still crosshair does not follow the spread";
    state::GlobalVars.isCrosshairDynamic = true;
}

// A match whose pool is not made yet: the trigger does nothing, and no round is spent.
class PlayerBeforeThePool : public PlayerPrefab {
protected:
    PlayerBeforeThePool() : PlayerPrefab(false) {}
};

// Pulls the trigger for the same half second before and after the pool is made. Nothing else
// changes in between, so the first silence is due to the missing pool and not to the weapon.
TEST_F(PlayerBeforeThePool, FiresNothingAndSpendsNothingUntilThePoolStands) {
    first_person::MagazineRecord* magazine = player->get<first_person::ItemInventory>()->findMagazine(17);
    ASSERT_NE(magazine, nullptr);
    magazine->Count = magazine->Capacity;
    const int loaded = rig.hub->CurrentWeaponAmmoCount.get();
    // Without a loaded round the unchanged count below would prove nothing.
    ASSERT_GT(loaded, 0);
    fire(0.5f);
    EXPECT_EQ(rig.hub->CurrentWeaponAmmoCount.get(), loaded);
    bulletPool(world).prepareBulletsForPooling();
    runFrames(2);
    fire(0.5f);
    EXPECT_LT(rig.hub->CurrentWeaponAmmoCount.get(), loaded);
}

TEST_F(PlayerPrefab, TheCrosshairDrawsTheStoredStyleAndTheFirstForANumberOutsideTheCatalogue) {
    auto* shown = world.find<hud::HudCrosshair>();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->shape.get(), nullptr);
    // An element counts as shown only if it exists below the shape and is itself switched on. A
    // missing one reads as hidden and is no error.
    const auto elementShown = [&](std::string_view name) {
        const scene::Object* element = shown->shape->findChild(name);
        return element && element->isActiveSelf();
    };
    // One number inside the catalogue and one past each end of it. The expected pieces come from
    // the catalogue's own lookup, so the drawing is held to the same fallback.
    for (const int stored : {4, 1000, -1}) {
        state::GlobalVars.crosshairStyleChoosed = stored;
        // The style is picked up while frames run, so the drawing is compared only after two of
        // them.
        runFrames(2);
        const ::settings::CrosshairStyle& style = ::settings::CrosshairStyles::at(stored);
        EXPECT_EQ(elementShown("UpRightArrowImage"), style.piece(::settings::CrosshairElement::UpRight).has_value())
            << stored;
        EXPECT_EQ(elementShown("UpArrowImage"), style.piece(::settings::CrosshairElement::Up).has_value()) << stored;
    }
    // Guards the loop above: if styles 4 and 0 had the same pieces, a crosshair that ignored the
    // setting would pass as well.
    EXPECT_NE(::settings::CrosshairStyles::at(4).piece(::settings::CrosshairElement::UpRight).has_value(),
              ::settings::CrosshairStyles::at(0).piece(::settings::CrosshairElement::UpRight).has_value())
        << "the test tells the two styles apart";
    // The stored style is global, and the last value of the loop lies outside the catalogue, so it
    // is not left behind for other tests.
    state::GlobalVars.crosshairStyleChoosed = 0;
}

} // namespace
} // namespace scenes::match::player
