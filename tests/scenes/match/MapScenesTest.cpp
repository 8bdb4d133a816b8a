#include "scenes/match/MapScenes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/match/MatchSceneObjects.h"
#include "support/GameTest.h"

namespace scenes::match {
namespace {

constexpr float kEyeHeight = 1.7f;
constexpr int kLeastSpawnPlaces = 5;

class MapScenes : public support::GameTest {
protected:
    void load(std::string_view map) {
        ASSERT_TRUE(play(fmt::format("scene {}", map)));
        // A map drawn without its bake only warns.
        log.takeWarnings();
    }

    std::vector<core::Vec3> eyesOf(std::string_view holderTag) {
        std::vector<core::Vec3> eyes;
        const scene::Object* holder = world().findWithTag(holderTag);
        if (!holder) return eyes;
        for (const scene::Object* child : holder->children())
            eyes.push_back(child->position() + core::Vec3{0, kEyeHeight, 0});
        return eyes;
    }
};

TEST_F(MapScenes, EachMapProvidesTheMatchSceneObjects) {
    for (const std::string_view map : kMapScenes) {
        SCOPED_TRACE(map);
        load(map);
        EXPECT_NE(world().findByName(kDroppedWeaponsHolder), nullptr);
        for (const auto& [holder, markers, defuse] :
             {std::tuple{kTeam1SpawnPositions, kTeam1SpawnPoints, kTeam1DefuseSpawnPoints},
              std::tuple{kTeam2SpawnPositions, kTeam2SpawnPoints, kTeam2DefuseSpawnPoints}}) {
            ASSERT_EQ(world().countWithTag(holder), 1) << holder;
            const int places = world().findWithTag(holder)->childCount();
            EXPECT_GE(places, map == "TrainingMap" ? 1 : kLeastSpawnPlaces) << holder;
            EXPECT_EQ(world().countWithTag(markers), places) << markers;
            EXPECT_EQ(world().countWithTag(defuse), places) << defuse;
        }
        EXPECT_EQ(world().countWithTag(kInGameEffects), 1);
        EXPECT_EQ(world().countWithTag(kInGameDecals), 1);
        const scene::Object* kill = world().findByName("KillVolume");
        ASSERT_NE(kill, nullptr);
        EXPECT_TRUE(kill->get<physics::Collider>()->isTrigger());
        EXPECT_LT(kill->position().y, -5);
    }
}

TEST_F(MapScenes, NoSpawnPlaceSeesOneOfTheOtherSide) {
    for (const std::string_view map : {"District", "Morocco", "SnowYard"}) {
        SCOPED_TRACE(map);
        load(map);
        auto& physics = world().system<physics::PhysicsWorld>();
        for (const core::Vec3& from : eyesOf(kTeam1SpawnPositions)) {
            for (const core::Vec3& to : eyesOf(kTeam2SpawnPositions)) {
                EXPECT_TRUE(physics.linecast(from, to).has_value())
                    << fmt::format("({}, {}) sees ({}, {})", from.x, from.z, to.x, to.z);
            }
        }
    }
}

TEST_F(MapScenes, SpawnPlacesStandOnTheGroundInTheOpen) {
    for (const std::string_view map : kMapScenes) {
        SCOPED_TRACE(map);
        load(map);
        auto& physics = world().system<physics::PhysicsWorld>();
        for (const std::string_view holder : {kTeam1SpawnPositions, kTeam2SpawnPositions}) {
            for (const core::Vec3& eye : eyesOf(holder)) {
                // Ground within reach below, and a body's room round the place.
                EXPECT_TRUE(physics.raycast(eye, -core::kUp, kEyeHeight + 0.2f).has_value());
                EXPECT_FALSE(physics.checkSphere(eye - core::Vec3{0, 0.8f, 0}, 0.5f))
                    << fmt::format("({}, {}) is inside something", eye.x, eye.z);
            }
        }
    }
}

} // namespace
} // namespace scenes::match
