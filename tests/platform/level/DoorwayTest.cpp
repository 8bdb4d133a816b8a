#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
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
                "ambient": "ambience/wind",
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
