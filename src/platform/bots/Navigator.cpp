/*
 * Answers questions about the walkable surface with Detour and moves a crowd of agents over it. A
 * query that starts somewhere first snaps that point to the surface through polygonAt and works on
 * from the polygon it finds. setMesh has to succeed first: until then the queries give nothing and
 * addAgent takes nobody. An agent's number is both its slot in the crowd and its index in agents_,
 * and beforeUpdates uses it to hand each owner its new position. The searches share the scratch
 * arrays and the state inside query_, so one navigator cannot serve two threads at once.
 */
#include "platform/bots/Navigator.h"

#include "platform/bots/NavAgent.h"
#include "platform/scene/World.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace bots {
namespace {

// Nodes of one search: enough for a map of a few thousand polygons.
constexpr int kSearchNodes = 2048;

// Wider than any soldier, so that the crowd's grid holds them all.
constexpr float kWidestAgent = 0.8f;

// Detour draws its random points through a plain function, so the source of the query in progress is kept here.
thread_local core::Random* drawing = nullptr;
// Detour expects a number below 1; the factor turns a draw of exactly 1 into 0.9999. Callable only
// while `drawing` is set.
float drawUnit() { return drawing->value() * 0.9999f; }

// Relies on x, y and z lying next to each other as floats. The pointer is good for as long as the
// point itself lives.
const float* raw(const Vec3& point) { return &point.x; }
Vec3 vec(const float* point) { return {point[0], point[1], point[2]}; }

} // namespace

// Detour allocates these with its own allocator, so they go back through its own functions and not
// through delete.
void Navigator::Freed::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void Navigator::Freed::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
void Navigator::Freed::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

Navigator::Navigator(scene::World& world) : world_(world), filter_(std::make_unique<dtQueryFilter>()) {}

// Defined here because the filter's type is complete only in this file. Members go in reverse
// order of declaration: the crowd before the mesh it walks on, and the mesh before the bytes it
// reads.
Navigator::~Navigator() = default;

// Tears the old surface down fully before the new one is tried, so a failure does not bring the
// old one back.
bool Navigator::setMesh(NavMeshData data, std::string& why) {
    for (core::Handle<NavAgent>& agent : agents_) {
        // The old crowd's numbers mean nothing in the next one, so each owner forgets its number
        // before that crowd goes.
        if (agent) agent->agent_ = -1;
        agent = nullptr;
    }
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    // Only now may the old bytes be replaced, since the old mesh read them in place until it was
    // freed.
    data_ = std::move(data);

    // The new mesh and query stay local until both work, so that an early return leaves the
    // members empty. The flag 0 in init leaves the bytes in the ownership of data_.
    std::unique_ptr<dtNavMesh, Freed> mesh{dtAllocNavMesh()};
    if (data_.empty() || !mesh ||
        dtStatusFailed(mesh->init(data_.bytes.data(), static_cast<int>(data_.bytes.size()), 0))) {
        why = "the data is not navigation data of this version";
        data_ = {};
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, Freed> query{dtAllocNavMeshQuery()};
    if (!query || dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
        why = "the navigation data cannot be searched";
        data_ = {};
        return false;
    }
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    if (!startCrowd()) {
        why = "the crowd cannot start on the navigation data";
        return false;
    }
    // Comes last, because an agent can be added only once the crowd runs.
    for (NavAgent* agent : world_.findAll<NavAgent>()) {
        if (agent->isActiveAndEnabled()) agent->join();
    }
    return true;
}

bool Navigator::startCrowd() {
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(kMostAgents, kWidestAgent, mesh_.get())) {
        crowd_.reset();
        return false;
    }
    // Few samples: soldiers walk in open streets, and ten of them must cost little.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    // Slot 0 is the one that every agent uses, as addAgent leaves the avoidance type in its zeroed
    // parameters at 0.
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    return true;
}

// Gives 0 when nothing is found, and then leaves onSurface untouched. The reach counts from the
// point to each side, so {2, 4, 2} searches a box of 4 by 8 by 4 metres. Detour also reports
// success when the box holds no polygon, hence the extra test for 0.
std::uint32_t Navigator::polygonAt(Vec3 point, Vec3 reach, Vec3& onSurface) const {
    if (!query_) return 0;
    dtPolyRef polygon = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(raw(point), raw(reach), filter_.get(), &polygon, nearest)) ||
        polygon == 0)
        return 0;
    onSurface = vec(nearest);
    return polygon;
}

std::optional<Vec3> Navigator::nearestPoint(Vec3 point, Vec3 reach) const {
    Vec3 onSurface;
    if (polygonAt(point, reach, onSurface) == 0) return std::nullopt;
    return onSurface;
}

PathReach Navigator::pathTo(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    Vec3 start;
    Vec3 goal;
    const dtPolyRef startPolygon = polygonAt(from, kDefaultReach, start);
    const dtPolyRef goalPolygon = polygonAt(to, kDefaultReach, goal);
    if (startPolygon == 0 || goalPolygon == 0) return PathReach::None;

    // The search shortcuts across polygons it can see through, so that a path is the shortest way and not the one
    // through the polygons' middles: the same way turned round on a map that is the same turned round.
    int polygonCount = 0;
    dtStatus found = query_->initSlicedFindPath(startPolygon, goalPolygon, raw(start), raw(goal), filter_.get(),
                                                DT_FINDPATH_ANY_ANGLE);
    // The sliced search is run to its end within this call; it is used for its any-angle option
    // and not to spread the work.
    while (dtStatusInProgress(found))
        found = query_->updateSlicedFindPath(kMostPolygons * kMostPolygons, nullptr);
    if (dtStatusSucceed(found)) found = query_->finalizeSlicedFindPath(polygons_.data(), &polygonCount, kMostPolygons);
    if (dtStatusFailed(found) || polygonCount == 0) return PathReach::None;
    // The last polygon is compared as well, so that a path that stops short of the goal's polygon,
    // for instance because the array of 256 is full, does not count as complete.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || polygons_[polygonCount - 1] != goalPolygon;

    // A partial path ends at the point of its last polygon nearest the goal.
    Vec3 end = goal;
    if (partial) {
        float closest[3];
        query_->closestPointOnPoly(polygons_[polygonCount - 1], raw(goal), closest, nullptr);
        end = vec(closest);
    }
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(raw(start), raw(end), polygons_.data(), polygonCount, corners_.data(),
                                                nullptr, nullptr, &cornerCount, kMostCorners)))
        return PathReach::None;
    // Corner 0 is the snapped start, which callers do not want.
    for (int corner = 1; corner < cornerCount; ++corner)
        corners.push_back(vec(&corners_[static_cast<std::size_t>(corner) * 3]));
    // Start and end can fall on one point, which leaves just the start; the end is then given, so
    // that a path that was found has at least one corner.
    if (corners.empty()) corners.push_back(end);
    return partial ? PathReach::Partial : PathReach::Complete;
}

// Adds up the legs between the corners: from (0, 0, 0) over (3, 0, 0) to (3, 0, 4) makes 3 + 4 =
// 7. The first leg begins at `from` itself and not at its snapped point, so a height above the
// surface counts too. A partial path gives nothing.
std::optional<float> Navigator::walkingDistance(Vec3 from, Vec3 to) const {
    thread_local std::vector<Vec3> corners = [] {
        std::vector<Vec3> list;
        list.reserve(kMostCorners);
        return list;
    }();
    if (pathTo(from, to, corners) != PathReach::Complete) return std::nullopt;
    float length = 0;
    Vec3 at = from;
    for (const Vec3& corner : corners) {
        length += glm::distance(at, corner);
        at = corner;
    }
    return length;
}

std::optional<Vec3> Navigator::randomPoint(core::Random& random) const {
    if (!query_) return std::nullopt;
    // drawUnit reads the generator through this pointer, so it must be set before the call and is
    // cleared right after, before any return.
    drawing = &random;
    dtPolyRef polygon = 0;
    float point[3];
    const dtStatus status = query_->findRandomPoint(filter_.get(), drawUnit, &polygon, point);
    drawing = nullptr;
    if (dtStatusFailed(status) || polygon == 0) return std::nullopt;
    return vec(point);
}

std::optional<Vec3> Navigator::randomPointNear(Vec3 centre, float radius, core::Random& random) const {
    Vec3 start;
    const dtPolyRef startPolygon = polygonAt(centre, kDefaultReach, start);
    if (startPolygon == 0) return std::nullopt;
    // A point of the disc that lies on the surface and is walked to in a straight line; the polygons are large, so
    // Detour's own draw around a circle strays far from it.
    constexpr int kTries = 8;
    constexpr Vec3 kCloseReach{0.5f, 2, 0.5f};
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const float angle = random.range(0.0f, 2 * core::kPi);
        // The square root spreads the points evenly over the disc's area. With a radius of 10, a
        // draw of 0.25 gives 5 m, so a quarter of the points fall in the inner half, which has a
        // quarter of the area.
        const float distance = radius * std::sqrt(random.value());
        const Vec3 candidate = start + Vec3{std::cos(angle) * distance, 0, std::sin(angle) * distance};
        std::optional<Vec3> onSurface = nearestPoint(candidate, kCloseReach);
        if (onSurface && isStraightWalk(start, *onSurface)) return onSurface;
    }
    // After eight misses, as in a narrow place, Detour draws from the polygons that the circle
    // touches; such a point may lie outside the radius.
    drawing = &random;
    dtPolyRef polygon = 0;
    float point[3];
    const dtStatus status =
        query_->findRandomPointAroundCircle(startPolygon, raw(start), radius, filter_.get(), drawUnit, &polygon, point);
    drawing = nullptr;
    if (dtStatusFailed(status) || polygon == 0) return std::nullopt;
    return vec(point);
}

// Only `from` is snapped to the surface. The ray runs over the polygons in plan, so the height of
// `to` does not matter.
bool Navigator::isStraightWalk(Vec3 from, Vec3 to) const {
    Vec3 start;
    const dtPolyRef startPolygon = polygonAt(from, kDefaultReach, start);
    if (startPolygon == 0) return false;
    float along = 0;
    float normal[3];
    int count = 0;
    if (dtStatusFailed(query_->raycast(startPolygon, raw(start), raw(to), filter_.get(), &along, normal,
                                       polygons_.data(), &count, kMostPolygons)))
        return false;
    return along > 1; // Detour marks a ray that met no edge with a very large fraction.
}

// Gives nothing without a crowd, with no surface near the point, or when all the slots are taken.
std::optional<int> Navigator::addAgent(NavAgent& owner, Vec3 at, const AgentShape& shape) {
    if (!crowd_) return std::nullopt;
    const std::optional<Vec3> start = nearestPoint(at);
    if (!start) return std::nullopt;
    dtCrowdAgentParams params{};
    params.radius = shape.radius;
    params.height = shape.height;
    params.maxAcceleration = shape.acceleration;
    params.maxSpeed = shape.speed;
    // Both ranges grow with the agent: a radius of 0.4 looks 3.2 m around for neighbours and
    // walls, and 12 m along the path for shortcuts.
    params.collisionQueryRange = shape.radius * 8;
    params.pathOptimizationRange = shape.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const int agent = crowd_->addAgent(raw(*start), &params);
    if (agent < 0) return std::nullopt;
    agents_[static_cast<std::size_t>(agent)] = &owner;
    return agent;
}

// Ignores the -1 that setMesh writes into its agents, and a crowd that is gone. The slot is
// emptied too, so that beforeUpdates no longer moves the former owner.
void Navigator::removeAgent(int agent) {
    if (!crowd_ || agent < 0 || agent >= kMostAgents) return;
    crowd_->removeAgent(agent);
    agents_[static_cast<std::size_t>(agent)] = nullptr;
}

// Needs a running crowd and a number that it gave out, as do the other methods below that take an
// agent. A refused goal also clears the earlier one, or the agent would walk on to that.
bool Navigator::setGoal(int agent, Vec3 goal) {
    Vec3 onSurface;
    const dtPolyRef polygon = polygonAt(goal, kDefaultReach, onSurface);
    if (polygon == 0 || !crowd_->requestMoveTarget(agent, polygon, raw(onSurface))) {
        crowd_->resetMoveTarget(agent);
        return false;
    }
    return true;
}

void Navigator::stopAgent(int agent) { crowd_->resetMoveTarget(agent); }

void Navigator::setAgentSpeed(int agent, float speed) {
    // The update replaces the whole set of parameters, so the present ones are copied and just the
    // speed is changed.
    dtCrowdAgentParams params = crowd_->getAgent(agent)->params;
    params.maxSpeed = speed;
    crowd_->updateAgentParameters(agent, &params);
}

Vec3 Navigator::agentPosition(int agent) const { return vec(crowd_->getAgent(agent)->npos); }

Vec3 Navigator::agentVelocity(int agent) const { return vec(crowd_->getAgent(agent)->vel); }

bool Navigator::agentIsMoving(int agent) const {
    const dtCrowdAgent& state = *crowd_->getAgent(agent);
    if (state.targetState == DT_CROWDAGENT_TARGET_NONE || state.targetState == DT_CROWDAGENT_TARGET_FAILED)
        return false;
    if (state.targetState != DT_CROWDAGENT_TARGET_VALID) return true; // Its path is still being searched.
    // It has arrived once the last corner is the path's end and lies within a step.
    constexpr float kArrived = 0.3f;
    if (state.ncorners == 0) return false;
    const bool lastIsEnd = (state.cornerFlags[state.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    // Measured in plan, without height. With the path's end as the one corner left, 0.2 m away
    // counts as arrived and 0.5 m as still moving.
    const float left = dtVdist2D(state.npos, &state.cornerVerts[(state.ncorners - 1) * 3]);
    return !(lastIsEnd && state.ncorners == 1 && left < kArrived);
}

std::optional<Vec3> Navigator::agentPathEnd(int agent) const {
    const dtCrowdAgent& state = *crowd_->getAgent(agent);
    // Until the path is found the corridor does not yet lead to the new goal, so there is no end
    // to give.
    if (state.targetState != DT_CROWDAGENT_TARGET_VALID) return std::nullopt;
    return vec(state.corridor.getTarget());
}

void Navigator::beforeUpdates() {
    const float seconds = world_.time().delta();
    // A frame in which no game time passes moves nobody.
    if (!crowd_ || seconds <= 0) return;
    // The crowd steps first, so that the owners get this frame's positions and not the last one's.
    crowd_->update(seconds, nullptr);
    for (std::size_t agent = 0; agent < agents_.size(); ++agent) {
        if (NavAgent* owner = agents_[agent].get()) owner->follow(vec(crowd_->getAgent(static_cast<int>(agent))->npos));
    }
}

} // namespace bots
