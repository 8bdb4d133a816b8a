#pragma once

#include "platform/bots/NavMeshBuild.h"
#include "platform/core/Handle.h"
#include "platform/core/Random.h"
#include "platform/scene/System.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace scene {
class World;
}

namespace bots {

class NavAgent;

// How far a path reaches.
enum class PathReach {
    None,     // Start or goal lies off the walkable surface, or nothing connects them.
    Partial,  // It ends at the reachable point nearest the goal.
    Complete, // It ends at the goal.
};

// The walkable surface of the running map, as one of the world's systems: it answers path and surface queries, and
// moves the agents of its crowd, who steer around each other and the walls.
//
//     auto& navigator = world.system<bots::Navigator>();
//     navigator.setMesh(*bots::loadNavMesh(file, why), why);
//     std::vector<Vec3> corners;
//     if (navigator.pathTo(from, goal, corners) == PathReach::Complete) ...
//
// Points are in world space, in metres. A query that meets no walkable surface gives nothing rather than a guess.
// The crowd moves once a frame before the updates, and puts each agent's object where its agent now stands; path
// searches that the agents' new goals need are spread over the frames with a bounded amount of work in each.
class Navigator final : public scene::System {
public:
    // Agents at once; a match has ten.
    static constexpr int kMostAgents = 32;

    explicit Navigator(scene::World& world);
    ~Navigator() override;

    // Replaces the surface; the agents start again on the new one. False, with the reason, for data that is not
    // navigation data, which leaves the navigator without a surface.
    bool setMesh(NavMeshData data, std::string& why);
    bool hasMesh() const { return mesh_ != nullptr; }

    // How far from a point the surface is looked for, up and down and to the sides.
    static constexpr Vec3 kDefaultReach{2, 4, 2};

    std::optional<Vec3> nearestPoint(Vec3 point, Vec3 reach = kDefaultReach) const;

    // The corners to walk along, the start excluded and the last point included. The list is cleared first and is
    // never longer than `kMostCorners`, so that a caller can keep one list and reuse it.
    static constexpr int kMostCorners = 32;
    PathReach pathTo(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;

    // The length of the path from one point to the other, if the whole way is walkable.
    std::optional<float> walkingDistance(Vec3 from, Vec3 to) const;

    // A point of the surface, each polygon chosen by its area.
    std::optional<Vec3> randomPoint(core::Random& random) const;
    // A point reachable from the centre and within about the radius of it.
    std::optional<Vec3> randomPointNear(Vec3 centre, float radius, core::Random& random) const;

    // Whether one can walk straight from one point to the other without leaving the surface.
    bool isStraightWalk(Vec3 from, Vec3 to) const;

    // Agents, by the number that `addAgent` gives.
    struct AgentShape {
        float radius = 0.4f;
        float height = 1.8f;
        float speed = 3.5f;         // m/s
        float acceleration = 12.0f; // m/s²: soldiers start and stop within a step or two.
    };
    std::optional<int> addAgent(NavAgent& owner, Vec3 at, const AgentShape& shape);
    void removeAgent(int agent);
    // False when the goal lies off the surface; the agent then stops.
    bool setGoal(int agent, Vec3 goal);
    void stopAgent(int agent);
    void setAgentSpeed(int agent, float speed);
    Vec3 agentPosition(int agent) const;
    Vec3 agentVelocity(int agent) const;
    // Whether the agent still walks toward a goal, or waits for its path.
    bool agentIsMoving(int agent) const;
    // The agent's goal, where its path ends: the goal itself or the nearest reachable point to it.
    std::optional<Vec3> agentPathEnd(int agent) const;

    void beforeUpdates() override;

private:
    struct Freed {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
        void operator()(dtCrowd* crowd) const;
    };

    bool startCrowd();
    std::uint32_t polygonAt(Vec3 point, Vec3 reach, Vec3& onSurface) const;

    scene::World& world_;
    NavMeshData data_; // The mesh reads and links its tile in place.
    std::unique_ptr<dtNavMesh, Freed> mesh_;
    std::unique_ptr<dtNavMeshQuery, Freed> query_;
    std::unique_ptr<dtCrowd, Freed> crowd_;
    std::unique_ptr<dtQueryFilter> filter_;
    std::array<core::Handle<NavAgent>, kMostAgents> agents_{};

    // Scratch for the searches, kept so that a query allocates nothing.
    static constexpr int kMostPolygons = 256;
    mutable std::array<std::uint32_t, kMostPolygons> polygons_{};
    mutable std::array<float, kMostCorners * 3> corners_{};
};

} // namespace bots
