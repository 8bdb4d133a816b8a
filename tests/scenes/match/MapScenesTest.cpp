#include "scenes/match/MapScenes.h"
#include "app/Game.h"
#include "platform/bots/Navigator.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerInputRelay.h"
#include "platform/first_person/PlayerMotor.h"
#include "platform/first_person/PlayerRig.h"
#include "platform/first_person/SpawnMarker.h"
#include "platform/level/Snowfall.h"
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
            // The player is placed on the markers of its side, which the placement knows by their component.
            const auto registered = first_person::SpawnMarker::registered();
            const std::string side{markers};
            EXPECT_EQ(std::ranges::count_if(
                          registered,
                          [&](const first_person::SpawnMarker* marker) { return marker->object().tag() == side; }),
                      places)
                << markers;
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
        // The map's own things, not the player who may stand on a place already.
        const physics::CastFilter mapOnly{.layers = physics::kDefaultCastLayers &
                                                    ~scene::layerMask(first_person::CollisionLayers::LocalPlayer)};
        for (const std::string_view holder : {kTeam1SpawnPositions, kTeam2SpawnPositions}) {
            for (const core::Vec3& eye : eyesOf(holder)) {
                // Ground within reach below, and a body's room round the place.
                EXPECT_TRUE(physics.raycast(eye, -core::kUp, kEyeHeight + 0.2f, mapOnly).has_value());
                EXPECT_FALSE(physics.checkSphere(eye - core::Vec3{0, 0.8f, 0}, 0.5f, mapOnly))
                    << fmt::format("({}, {}) is inside something", eye.x, eye.z);
            }
        }
    }
}

// Every match map is the same turned half round about its middle, so neither side has cover, a lane or a way to the
// other base that the other lacks: the ground and what stands on it, felt by rays down at every metre and at every
// storey, and the walk from each spawn place to the other side's base.
TEST_F(MapScenes, EachSideHasTheOthersCoverAndWaysTurnedHalfRound) {
    constexpr float kStoreys[] = {0.5f, 3.5f, 6.5f, 9.5f};
    constexpr float kStoreyHeight = 3;
    constexpr float kSameHeight = 0.05f; // Metres.
    constexpr float kSameWalk = 0.02f;   // A share of the way.
    for (const std::string_view map : {"District", "Morocco", "SnowYard"}) {
        SCOPED_TRACE(map);
        load(map);
        auto& physics = world().system<physics::PhysicsWorld>();
        const physics::CastFilter mapOnly{.layers = physics::kDefaultCastLayers &
                                                    ~scene::layerMask(first_person::CollisionLayers::LocalPlayer)};
        const auto groundBelow = [&](core::Vec3 from) {
            const std::optional<physics::Hit> hit = physics.raycast(from, -core::kUp, kStoreyHeight, mapOnly);
            return hit ? from.y - hit->distance : -1.0f;
        };
        int unlike = 0;
        // Off the whole metres, so that no ray runs down the face of a wall.
        for (float x = -60.3f; x <= 60; x += 1)
            for (float z = -45.2f; z <= 45; z += 1)
                for (const float y : kStoreys) {
                    const float here = groundBelow({x, y, z});
                    const float there = groundBelow({-x, y, -z});
                    if (std::abs(here - there) <= kSameHeight) continue;
                    if (++unlike <= 5)
                        ADD_FAILURE() << fmt::format("under ({:.1f}, {:.1f}, {:.1f}) at {:.2f}, turned round at {:.2f}",
                                                     x, y, z, here, there);
                }
        EXPECT_EQ(unlike, 0);

        auto& navigator = world().system<bots::Navigator>();
        const std::vector<core::Vec3> team1 = eyesOf(kTeam1SpawnPositions);
        const std::vector<core::Vec3> team2 = eyesOf(kTeam2SpawnPositions);
        ASSERT_EQ(team1.size(), team2.size());
        ASSERT_FALSE(team1.empty());
        const auto walk = [&](core::Vec3 from, core::Vec3 to) {
            const core::Vec3 down{0, kEyeHeight, 0};
            return navigator.walkingDistance(*navigator.nearestPoint(from - down), *navigator.nearestPoint(to - down));
        };
        // Over all of a side's places: from one place the search may take one of two ways of about the same length.
        float there = 0;
        float back = 0;
        for (std::size_t place = 0; place < team1.size(); ++place) {
            const std::optional<float> out = walk(team1[place], team2.front());
            const std::optional<float> in = walk(team2[place], team1.front());
            ASSERT_TRUE(out && in) << place;
            there += *out;
            back += *in;
        }
        EXPECT_NEAR(there / back, 1, kSameWalk) << fmt::format("{:.1f} m there, {:.1f} m back", there, back);
    }
}

// Snow falls in the yard but not under the warehouse's roof, where the camera stands in both cases.
TEST_F(MapScenes, SnowFallsInTheOpenAndNotIndoors) {
    load("SnowYard");
    const scene::Object* holder = world().findByName("Snowfall");
    ASSERT_NE(holder, nullptr);
    auto* snowfall = holder->get<level::Snowfall>();
    ASSERT_NE(snowfall, nullptr);
    // The warehouse stands at the middle, 16 by 10 m, its ceiling at 5.5 m.
    const auto insideTheWarehouse = [](core::Vec3 point) {
        return std::abs(point.x) < 7.5f && std::abs(point.z) < 4.5f && point.y < 5.2f;
    };
    for (const core::Vec3& eye : {core::Vec3{0, 1.7f, 0}, core::Vec3{-12, 1.7f, 14}}) {
        render::EffectGeometry geometry;
        snowfall->build(geometry, {eye, core::kRight, core::kUp, core::kForward});
        const auto& vertices = geometry.vertices();
        long indoors = 0;
        for (std::size_t at = 0; at + 3 < vertices.size(); at += 4) {
            const core::Vec3 centre = (vertices[at].position + vertices[at + 2].position) * 0.5f;
            if (insideTheWarehouse(centre)) ++indoors;
        }
        EXPECT_EQ(indoors, 0) << eye.x;
        EXPECT_GT(vertices.size() / 4, static_cast<std::size_t>(snowfall->flakes / 3)) << "it snows round " << eye.x;
    }
}

// The player's own motor, steered along the navigation mesh's paths as a player would walk them: from every spawn
// place to the other side's base, and to points all over the mesh. Each walk ends at its goal, never below the
// ground, and never stands still against something for long.
class MapWalks : public MapScenes {
protected:
    static constexpr float kFrameSeconds = 1 / 30.0f;
    static constexpr float kArrived = 0.8f;       // Metres from the goal, across the ground.
    static constexpr float kCornerReached = 0.5f; // Metres from a corner of the path before the next is taken.
    static constexpr float kWedgedSeconds = 3;    // Without getting a metre nearer the corner.
    static constexpr float kLowest = -1;          // Feet below this have fallen out of the world.

    static float across(core::Vec3 a, core::Vec3 b) { return glm::length(core::Vec2{a.x - b.x, a.z - b.z}); }

    void spawnWalker(core::Vec3 feet) {
        scene::Object& root = world().create("Walker");
        root.setPosition(feet);
        walker = first_person::PlayerRig::build(root);
        root.get<first_person::PlayerInputRelay>()->setEnabled(false);
    }

    void frame() {
        driver().game().clock().advance(kFrameSeconds);
        driver().game().runFrame(kFrameSeconds);
    }

    core::Vec3 feet() const { return walker.hub->object().position(); }

    // Empty when the walk arrived; what went wrong otherwise.
    std::string walk(core::Vec3 goal) {
        auto& navigator = world().system<bots::Navigator>();
        std::vector<core::Vec3> corners;
        std::size_t next = 0;
        float best = 1e9f;
        float sinceBetter = 0;
        const float limit = 20 + 3 * across(feet(), goal);
        const core::Vec3 start = feet();
        float walked = 0;
        for (float time = 0; time < limit; time += kFrameSeconds) {
            // Arriving means having walked there, not having been put there.
            if (across(feet(), goal) < kArrived)
                return walked + kArrived >= across(start, goal) ? ""
                                                                : fmt::format("arrived having walked {:.1f} m", walked);
            if (feet().y < kLowest)
                return fmt::format("fell out at ({:.1f}, {:.1f}, {:.1f})", feet().x, feet().y, feet().z);
            if (next >= corners.size()) {
                if (navigator.pathTo(feet(), goal, corners) != bots::PathReach::Complete || corners.empty())
                    return fmt::format("no path from ({:.1f}, {:.1f}, {:.1f})", feet().x, feet().y, feet().z);
                next = 0;
                best = 1e9f;
            }
            const core::Vec3 corner = corners[next];
            const float distance = across(feet(), corner);
            if (distance < kCornerReached) {
                ++next;
                best = 1e9f;
                continue;
            }
            if (distance < best - 1) {
                best = distance;
                sinceBetter = 0;
            } else if ((sinceBetter += kFrameSeconds) > kWedgedSeconds) {
                return fmt::format("wedged at ({:.1f}, {:.1f}, {:.1f}) on the way to ({:.1f}, {:.1f})", feet().x,
                                   feet().y, feet().z, corner.x, corner.z);
            }
            // The stick is read in the body's heading.
            const float yaw =
                walker.hub->Rotation.tryGet().value_or(core::Vec2{0, walker.hub->object().eulerAngles().y}).y;
            const core::Vec3 toward = glm::inverse(core::fromEuler({0, yaw, 0})) *
                                      glm::normalize(core::Vec3{corner.x - feet().x, 0, corner.z - feet().z});
            walker.hub->InputMoveVector.set({toward.x, toward.z});
            const core::Vec3 before = feet();
            frame();
            walked += across(before, feet());
        }
        return fmt::format("still walking at ({:.1f}, {:.1f}) after {:.0f} s", feet().x, feet().z, limit);
    }

    first_person::PlayerRig walker;
};

TEST_F(MapWalks, ThePlayerWalksFromEverySpawnPlaceToTheOtherBaseAndAllOverTheMesh) {
    constexpr int kPointsAcross = 12;
    constexpr float kEverywhere = 200;
    for (const std::string_view map : {"District", "Morocco", "SnowYard"}) {
        SCOPED_TRACE(map);
        load(map);
        auto& navigator = world().system<bots::Navigator>();
        ASSERT_TRUE(navigator.hasMesh());
        std::array<std::vector<core::Vec3>, 2> places;
        for (std::size_t side = 0; side < 2; ++side) {
            for (const core::Vec3& eye : eyesOf(side == 0 ? kTeam1SpawnPositions : kTeam2SpawnPositions))
                places[side].push_back(eye - core::Vec3{0, kEyeHeight, 0});
        }
        for (std::size_t side = 0; side < 2; ++side) {
            const std::optional<core::Vec3> base = navigator.nearestPoint(places[1 - side].front());
            ASSERT_TRUE(base);
            for (const core::Vec3& place : places[side]) {
                spawnWalker(place);
                frame();
                const std::string problem = walk(*base);
                EXPECT_EQ(problem, "") << fmt::format("from ({}, {}) to the other base", place.x, place.z);
                walker.hub->object().destroyNow();
            }
        }
        // One walk on from point to point, so that the whole mesh is crossed in many directions.
        core::Random random{7};
        spawnWalker(places[0].front());
        frame();
        for (int point = 0; point < kPointsAcross; ++point) {
            // Roofs and yards beyond the playable edge are islands of their own, out of reach.
            const std::optional<core::Vec3> goal = navigator.randomPointNear(feet(), kEverywhere, random);
            ASSERT_TRUE(goal);
            const std::string problem = walk(*goal);
            EXPECT_EQ(problem, "") << fmt::format("to ({:.1f}, {:.1f}, {:.1f})", goal->x, goal->y, goal->z);
            if (!problem.empty()) walker.motor->teleport(places[0].front());
        }
        walker.hub->object().destroyNow();
    }
}

} // namespace
} // namespace scenes::match
