#include "platform/audio/AudioSource.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerMotor.h"
#include "scenes/match/MatchSceneObjects.h"
#include "support/GameTest.h"

namespace scenes::match {
namespace {

class MatchDoorway : public support::GameTest {};

// In a match the player who walks into a shed on the forward key hears the open air drop to a murmur, and backing out
// brings it back: the map's doorways know the match's player.
TEST_F(MatchDoorway, WalkingIntoAShedHushesTheOpenAirAndWalkingOutBringsItBack) {
    ASSERT_TRUE(play("scene SnowYard\nwait 1\ntap \"Team1\"\nwait 1"));
    scene::Object* player = world().findByName(kPlayerObject);
    scene::Object* doorway = world().findByName("Doorway");
    scene::Object* air = world().findByName("Ambience");
    ASSERT_TRUE(player && doorway && air);
    auto* ambience = air->get<audio::AudioSource>();
    ASSERT_NE(ambience, nullptr);
    const float outdoors = ambience->volume;

    // A few steps before the door, facing into the shed.
    const core::Vec3 outside = doorway->findChild("Outside")->position();
    const core::Vec3 inside = doorway->findChild("Inside")->position();
    const core::Vec3 in = glm::normalize(core::Vec3{inside.x - outside.x, 0, inside.z - outside.z});
    const core::Vec3 start = core::Vec3{outside.x, doorway->position().y, outside.z} - in * 1.5f;
    player->get<first_person::PlayerMotor>()->teleport(start);
    first_person::PlayerEventHub::of(*player)->Rotation.set({0, glm::degrees(std::atan2(in.x, in.z))});
    ASSERT_TRUE(play("wait 0.3"));
    EXPECT_EQ(ambience->volume, outdoors);

    ASSERT_TRUE(play("key W down\nwait 0.8\nkey W up\nwait 0.3"));
    EXPECT_GT(glm::dot(player->position() - doorway->position(), in), 0.3f) << "the player is in the shed";
    EXPECT_LT(ambience->volume, outdoors * 0.5f);

    ASSERT_TRUE(play("key S down\nwait 1.2\nkey S up\nwait 0.3"));
    EXPECT_LT(glm::dot(player->position() - doorway->position(), in), -0.3f) << "the player is out again";
    EXPECT_EQ(ambience->volume, outdoors);
}

} // namespace
} // namespace scenes::match
