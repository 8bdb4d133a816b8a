/*
 * Fires the player's gun at a one-zone soldier in a small silent world and looks for the blood
 * left on the wall behind. The fixture fills the shared state::GlobalVars, builds player, soldier
 * and wall, and has the bullet pool prepared before a shot is fired. Hits are counted from the
 * bullets' own signal, while splashes are found by name among the world's roots.
 */
#include "app/ParticleCollisions.h"
#include "combat/damage/DamageReceiver.h"
#include "combat/fire/BulletPooling.h"
#include "combat/fire/zr_Bullet.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/FirstPersonTest.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Decal.h"
#include "scenes/match/player/PlayerTemplate.h"
#include "state/GlobalVars.h"

namespace scenes::match {
namespace {

using core::Vec3;
using first_person::CollisionLayers;

// The player 10 m before a soldier's chest zone, with a wall 2 m behind the soldier.
class BloodSplashes : public first_person::FirstPersonTest {
protected:
    BloodSplashes() {
        world.addSystem<animation::AnimationSystem>();
        world.addSystem<audio::AudioSystem>(audio::Output::Silent);
        app::connectParticleCollisions(world);
        state::GlobalVars.isSinglePlayer = true;
        state::GlobalVars.gameModeChoosed = "DeathMatch";
        state::GlobalVars.teamChoosed = "Team1";
        player::buildPlayer(world, {.position = {0, 0, -10}});
        world.build("Soldier", [](scene::Object& soldier) {
            soldier.setPosition({0, 1.5f, 0});
            soldier.setTag("Team2");
            soldier.add<combat::DamageReceiver>();
            scene::Object& chest = soldier.addChild("Body");
            chest.setLayer(CollisionLayers::HitZone);
            chest.add<physics::BoxCollider>(Vec3{0.5f, 0.8f, 0.3f});
        });
        // Centred at z 2.2 and 0.4 thick, so the face toward the player is at 2.2 - 0.2 = 2.0.
        box3("Wall", {0, 2, 2.2f}, {8, 4, 0.4f});
        player::bulletPool(world).prepareBulletsForPooling();
        runFrames(60);
    }
    // The globals outlive the fixture; without the reset the next test would start with this
    // match's settings and blood off.
    ~BloodSplashes() override { state::GlobalVars.reset(); }

    void shoot(int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            input.keyChanged(input::Key::MouseLeft, true);
            runFrames(3);
            input.keyChanged(input::Key::MouseLeft, false);
            runFrames(24);
        }
    }

    // Inactive roots are left out, so a splash that is only switched off counts as gone.
    std::vector<scene::Object*> splashes() {
        std::vector<scene::Object*> found;
        for (scene::Object* root : world.roots()) {
            if (root->isActive() && root->name() == "BloodSplash(Clone)") found.push_back(root);
        }
        return found;
    }
};

// A hit on a soldier's chest bleeds: drops fly on past the body and leave splashes on the wall behind it, and on
// nothing when blood is switched off. The splashes dry away.
TEST_F(BloodSplashes, AHitOnASoldierLeavesSplashesOnTheWallBehindAndNoneWithBloodOff) {
    int hits = 0;
    core::Tracked listener;
    combat::zr_Bullet::bodyHit.subscribe(&listener, [&](scene::Object&, bool) { ++hits; });
    shoot(3);
    // Tells shots that missed the body from hits that left no blood.
    EXPECT_GT(hits, 0);
    const std::vector<scene::Object*> found = splashes();
    ASSERT_FALSE(found.empty());
    for (const scene::Object* splash : found) {
        // Allows z from 1.90 to 2.00: on the face or up to 10 cm before it, never inside the wall.
        EXPECT_NEAR(splash->position().z, 2.0f - 0.05f, 0.05f) << "on the wall's face";
        ASSERT_NE(splash->getInChildren<render::Decal>(), nullptr);
    }
    // Once these are gone, a splash found below can only come from the later shots.
    wait(9);
    EXPECT_TRUE(splashes().empty());

    state::GlobalVars.isBloodActivated = false;
    shoot(3);
    EXPECT_TRUE(splashes().empty());
}

} // namespace
} // namespace scenes::match
