#pragma once

#include "platform/bots/Navigator.h"
#include "platform/scene/Behaviour.h"

namespace bots {

// Puts its object in the navigator's crowd while it runs: the crowd then moves the object over the walkable surface
// toward its goal, around walls and the other agents. Code that wants the object elsewhere calls `warp`, since the
// crowd puts it back where its agent stands each frame.
class NavAgent : public scene::Behaviour {
public:
    Navigator::AgentShape shape;

    // False when the goal is off the surface or the agent is not on it; the agent then stands.
    bool setGoal(Vec3 goal);
    void stop();
    void setSpeed(float metresPerSecond);

    // Moves the agent and its object to the nearest point of the surface.
    void warp(Vec3 position);

    bool isOnSurface() const { return agent_ >= 0; }
    bool isMoving() const;
    Vec3 velocity() const;
    std::optional<Vec3> pathEnd() const;

protected:
    void onEnable() override { join(); }
    void onDisable() override { leave(); }

private:
    friend class Navigator;

    void join();
    void leave();
    void follow(Vec3 position);

    Navigator* navigator_ = nullptr;
    int agent_ = -1;
};

} // namespace bots
