#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/level/MapAcoustics.h"
#include "platform/level/MapFile.h"
#include "platform/level/MapScene.h"
#include "platform/level/TriggerCallingFunction.h"
#include "platform/physics/PhysicsTest.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Graphics.h"

namespace level {
namespace {

// A shed whose door faces +z, at the middle of its front wall (z = 2), in a map with the sound of the open air.
class Doorway : public physics::PhysicsTest {
protected:
    Doorway() {
        world.addSystem<render::Graphics>();
        world.addSystem<audio::AudioSystem>(audio::Output::Silent);
        physics.setGravity({});
        auto map = buildMap(core::Data::parse(
            R"({"name": "Shed", "size": [20, 20], "lightmap": 64, "spawns": {"Team1": [[0, 0, 8]]},
                "ambient": "scapes/wind",
                "pieces": [{"piece": "shed", "at": [0, 0], "size": [4, 4]}]})",
            "maps/Shed.json"));
        built = buildMapObjects(world, *map, std::nullopt);
        ambience = built.effects->findChild("Ambience")->get<audio::AudioSource>();
    }

    scene::Object& walker(std::string_view name) {
        return world.build(name, [&](scene::Object& object) {
            object.setPosition({0, 1, 5});
            object.add<physics::SphereCollider>(0.3f);
            object.add<physics::RigidBody>();
        });
    }

    // From outside the door to the middle of the shed and out again, a metre and a half a second.
    void walk(scene::Object& who, float towardsZ) {
        who.get<physics::RigidBody>()->setVelocity({0, 0, towardsZ > who.position().z ? 1.5f : -1.5f});
        while (std::abs(who.position().z - towardsZ) > 0.05f)
            runFrames(1, scene::kPhysicsStep);
        who.get<physics::RigidBody>()->setVelocity({});
    }

    BuiltMap built;
    audio::AudioSource* ambience = nullptr;
};

TEST_F(Doorway, ThePlayerWalkingInQuietensTheOpenAirAndWalkingOutBringsItBack) {
    ASSERT_NE(ambience, nullptr);
    const float outdoors = ambience->volume;
    scene::Object& bot = walker("Bot 3");
    walk(bot, 0);
    EXPECT_EQ(ambience->volume, outdoors) << "a bot is not the player";
    bot.destroyNow();

    scene::Object& player = walker(kPlayerObjectName);
    walk(player, 0);
    EXPECT_LT(ambience->volume, outdoors * 0.5f);
    walk(player, 5);
    EXPECT_EQ(ambience->volume, outdoors);
}

// From the shed to the yard and back a sound goes through the door, muffled, as far as that way is long; in the open
// it goes straight, and so it does within the shed.
TEST_F(Doorway, ASoundInTheShedReachesTheYardThroughItsDoorMuffled) {
    const auto* acoustics = built.root->get<MapAcoustics>();
    ASSERT_NE(acoustics, nullptr);
    const core::Vec3 inShed{0, 0.2f, -1};
    const core::Vec3 door{0, 1, 2};
    const core::Vec3 behindShed{0, 1.7f, -7};
    const core::Vec3 inFront{0, 1.7f, 7};
    EXPECT_GE(acoustics->roomAt(inShed), 0);
    EXPECT_EQ(acoustics->roomAt(behindShed), -1);

    for (const auto& [sound, ears] : {std::pair{inShed, behindShed}, std::pair{behindShed, inShed}}) {
        const audio::SoundPath path = acoustics->pathTo(sound, ears);
        EXPECT_GT(path.muffled, 0.3f);
        EXPECT_LT(path.muffled, 1);
        EXPECT_NEAR(glm::distance(path.from, ears), glm::distance(sound, door) + glm::distance(door, ears), 0.5f)
            << "the way through the door";
        EXPECT_GT(path.from.z, ears.z) << "heard from the door's side";
    }
    EXPECT_EQ(acoustics->pathTo(inFront + core::Vec3{4, 0, 0}, inFront).muffled, 0);
    EXPECT_EQ(acoustics->pathTo(inShed + core::Vec3{1, 0, 0}, inShed).muffled, 0);
}

TEST_F(Doorway, AZoneWithoutItsTargetOrMessageSaysSo) {
    scene::Object& zone = box("Zone", {0, 1, 8}, {2, 2, 2});
    zone.get<physics::Collider>()->setTrigger(true);
    zone.add<TriggerCallingFunction>();
    walk(walker(kPlayerObjectName), 9);
    EXPECT_THAT(log.takeWarnings(),
                testing::Contains("nameOfTheFunctionToCall or objectToCallTheFunctionOn is empty!"));
}

} // namespace
} // namespace level
