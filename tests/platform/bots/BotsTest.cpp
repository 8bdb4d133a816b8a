/*
 * Runs bots in a small physics world and checks what they see, hear, walk to and shoot at over
 * simulated time. The fixture builds the yard, bakes the navigation mesh from it, and lets each
 * test add bots and tagged dummies. A bot's gun announces its shots through an event, which the
 * fixture collects under the shooter's name. Where a test is about one part alone, it switches off
 * the brain or the agent that would otherwise interfere.
 */
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/bots/BotAssembly.h"
#include "platform/bots/BotBrain.h"
#include "platform/bots/BotHearing.h"
#include "platform/bots/BotMotor.h"
#include "platform/bots/BotVision.h"
#include "platform/bots/BotWeapon.h"
#include "platform/bots/Navigator.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/render/Graphics.h"

namespace bots {
namespace {

constexpr int kBodyLayer = 9;

// A yard of 40 by 40 m with a wall along x = 0 from z = -10 to z = 10, its walkable surface, and ways to put bots
// and still enemies in it.
class Bots : public physics::PhysicsTest {
protected:
    // The ground and the wall must stand before the mesh is built, because it is gathered from
    // what the world holds at that moment.
    Bots() {
        world.addSystem<render::Graphics>();
        world.addSystem<animation::AnimationSystem>();
        world.addSystem<audio::AudioSystem>(audio::Output::Silent);
        ground();
        box("Wall", {0, 1.5f, 0}, {0.5f, 3, 20});
        std::string why;
        EXPECT_TRUE(navigator.setMesh(buildNavMesh(gatherNavGeometry(world)).data, why)) << why;
    }

    BotBrain& bot(std::string_view team, Vec3 at, float yaw, std::string_view enemy = "Red") {
        scene::Object& root = world.build(fmt::format("Bot{}", ++made), [&](scene::Object& object) {
            object.setPosition(at);
            object.setEulerAngles({0, yaw, 0});
            assembleBot(
                object,
                {.teamTag = std::string{team}, .enemyTag = std::string{enemy}, .gunName = "Sidearm", .difficulty = 3});
        });
        BotWeapon& gun = weapon(*root.get<BotBrain>());
        // root is itself a reference, so the lambda refers to the scene object and stays valid
        // after bot() returns, for as long as that object lives.
        gun.fired.subscribe(&shots, [this, &root](const BotShot&) { shots.fromBots.push_back(root.name()); });
        return *root.get<BotBrain>();
    }

    // Something of the enemy's side that stands still and soaks up hits.
    scene::Object& dummy(Vec3 at, std::string_view team = "Red") {
        // Without a collider of its own; the burst test gives one to the Body child, which it
        // reaches as child(0).
        return world.build("Dummy", [&](scene::Object& object) {
            object.setPosition(at);
            object.setTag(team);
            object.addChild("Body");
        });
    }

    // Finds the gun by the gunName that bot() passes to assembleBot, so the two strings must
    // agree.
    static BotWeapon& weapon(BotBrain& brain) { return *brain.object().findChild("Sidearm")->get<BotWeapon>(); }

    struct Shots : core::Tracked {
        std::vector<std::string> fromBots;
    } shots;
    // Its initializer runs before the constructor's body, which needs the navigator to set the
    // mesh.
    Navigator& navigator = world.addSystem<Navigator>(world);
    int made = 0;
};

TEST_F(Bots, SeeWithinTheirConeAndRangeButNeverThroughWalls) {
    BotBrain& brain = bot("Blue", {-5, 0, 0}, 90);
    runFrames(1);
    const BotVision& vision = *brain.object().getInChildren<BotVision>();
    struct Case {
        Vec3 at;
        bool seen;
        const char* why;
    };
    // Yaw 90 looks along +x. The target at {-1, 0, 3} is 4 m ahead and 3 m aside, about 37 degrees
    // off the middle, while the one at {-5, 0, 8} is a full 90 degrees off.
    const Case cases[] = {
        {{-5, 0, 8}, false, "beside it, outside the cone"},
        {{-15, 0, 0}, false, "behind it"},
        {{5, 0, 0}, false, "behind the wall"},
        {{-1, 0, 3}, true, "ahead, in the open"},
        {{70, 0, 0}, false, "beyond its range"},
    };
    for (const Case& test : cases) {
        scene::Object& target = dummy(test.at);
        EXPECT_EQ(vision.canSee(target), test.seen) << test.why;
        target.destroyNow();
    }
}

TEST_F(Bots, HearWithTheRangesTheyHaveWhenTheyListen) {
    BotBrain& brain = bot("Blue", {-5, 0, 0}, 90);
    runFrames(1);
    // Reached by its place in the tree, so this depends on the order in which assembleBot adds
    // children.
    BotHearing& hearing = *brain.object().child(0)->child(0)->get<BotHearing>();
    const auto shotAt = [](Vec3 at, std::string tag) {
        Noises::make({.position = at, .kind = NoiseKind::Shot, .makerTag = std::move(tag)});
    };
    hearing.distanceOfHearingBullet = 20;
    shotAt({-5, 0, 30}, "Red");
    EXPECT_FALSE(hearing.listen("Red")) << "30 m is out of range";
    hearing.distanceOfHearingBullet = 1000;
    shotAt({-5, 0, 30}, "Red");
    // Ten times nearer than the enemy's shot, so a listener that took the nearest noise whatever
    // its maker would report z = 3.
    shotAt({-5, 0, 3}, "Blue");
    const std::optional<Noise> heard = hearing.listen("Red");
    ASSERT_TRUE(heard) << "the widened range holds at once";
    EXPECT_EQ(heard->position.z, 30) << "a team-mate's shot is no news";
    EXPECT_TRUE(hearing.canHearEnemy);
    // Neither the shot just reported nor the earlier one that was out of range may turn up now.
    EXPECT_FALSE(hearing.listen("Red")) << "a noise is heard once";
}

TEST_F(Bots, NoticeWithinOneAndAHalfSecondsThatTheyMakeNoProgress) {
    BotBrain& brain = bot("Blue", {-5, 0, 0}, 90, "");
    runFrames(1);
    // With the brain off, nothing but the test gives the motor a goal.
    brain.setEnabled(false);
    BotMotor& motor = *brain.object().get<BotMotor>();
    ASSERT_TRUE(motor.goTo({-5, 0, 15}, 3));
    wait(1);
    EXPECT_EQ(motor.stuckCount(), 0) << "it walks";
    // Its legs give way: it still wants to go, and gets nowhere.
    brain.object().get<NavAgent>()->setSpeed(0.01f);
    // At 0.01 m/s the bot gains 1.6 cm during the wait below, while its goal stays set.
    const int before = motor.stuckCount();
    wait(1.6f);
    EXPECT_GT(motor.stuckCount(), before);
}

TEST_F(Bots, FireInBurstsAndHoldFireWhileATeamMateIsInTheWay) {
    BotBrain& shooter = bot("Blue", {-10, 0, -14}, 90);
    scene::Object& target = dummy({-2, 0, -14});
    target.child(0)->setLayer(kBodyLayer);
    // The box is 1.8 m tall about a centre at 0.9 m, so it stands on the ground.
    target.child(0)->add<physics::BoxCollider>(Vec3{0.5f, 1.8f, 0.4f}, Vec3{0, 0.9f, 0});
    shooter.object().get<NavAgent>()->setEnabled(false); // It stands its ground.
    BotWeapon& gun = weapon(shooter);
    // A magazine this large keeps a reload from being counted as a pause between bursts.
    gun.ammoInMagazine = gun.ammoPerMagazine = 200;
    std::vector<float> times;
    gun.fired.subscribe(&shots, [&](const BotShot&) { times.push_back(world.time().now()); });
    wait(5);
    ASSERT_GE(times.size(), 8u);
    EXPECT_EQ(shooter.mode(), BotBrain::Mode::Engage);
    // Within a burst shots follow each other at the gun's pace; between bursts there is a pause.
    int pauses = 0;
    for (std::size_t shot = 1; shot < times.size(); ++shot)
        pauses += times[shot] - times[shot - 1] > gun.timeBetweenShots + 0.2f ? 1 : 0;
    // There is one gap fewer than there are shots. At least one gap must be a pause, and at least
    // one must not be, or the gun would be firing single shots.
    EXPECT_GE(pauses, 1);
    EXPECT_LT(pauses, static_cast<int>(times.size()) - 1);

    // A team-mate steps into the line of fire.
    BotBrain& mate = bot("Blue", {-6, 0, -14}, 90);
    // He is only an obstacle at x = -6, between the shooter at -10 and the target at -2, and must
    // neither fire nor walk off.
    mate.setEnabled(false);
    mate.object().get<NavAgent>()->setEnabled(false);
    // Drops the shots fired before he stepped in, so that only later ones count.
    times.clear();
    wait(3);
    EXPECT_TRUE(times.empty()) << "no shot through a team-mate";
    // Tells holding fire on purpose from merely having lost the target.
    EXPECT_GT(shooter.heldFire(), 0);
}

TEST_F(Bots, WithNoEnemyOnTheMapWanderAndNeverFire) {
    BotBrain& lone = bot("Blue", {-10, 0, 0}, 90);
    // One of its own side in plain view 5 m ahead, so a bot that fired at whoever it saw would
    // fail.
    dummy({-5, 0, 0}, "Blue");
    const Vec3 start = lone.object().position();
    wait(8);
    EXPECT_EQ(lone.mode(), BotBrain::Mode::Wander);
    EXPECT_TRUE(shots.fromBots.empty());
    EXPECT_GT(glm::distance(lone.object().position(), start), 1.0f) << "it wanders";
}

TEST_F(Bots, RestockOnceTheyHaveRunDryAndAreOutOfContact) {
    BotBrain& brain = bot("Blue", {-10, 0, 0}, 90);
    dummy({10, 0, 0}); // Behind the wall: an enemy exists, but nobody is in contact.
    BotWeapon& gun = weapon(brain);
    // Both the magazine and the spare ones must be empty for the gun to be dry.
    gun.ammoInMagazine = 0;
    gun.amountOfMagazines = 0;
    wait(BotBrain::kQuietToRestockSeconds + BotBrain::kRestockSeconds + 1);
    EXPECT_EQ(brain.restocks(), 1);
    EXPECT_FALSE(gun.isDry());
    // Restocking brings the gun out of being dry; the full magazine is checked only after the time
    // a reload takes.
    wait(gun.reloadTime + 0.5f);
    EXPECT_EQ(gun.ammoInMagazine, gun.ammoPerMagazine);
}

} // namespace
} // namespace bots
