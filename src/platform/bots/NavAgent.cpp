/*
 * Ties an object to its agent in the navigator's crowd. `agent_` is -1 while there is none, and
 * the calls then answer false, zero or nothing instead of reaching the navigator.
 */
#include "platform/bots/NavAgent.h"

#include "platform/scene/World.h"

namespace bots {

void NavAgent::join() {
    navigator_ = world().findSystem<Navigator>();
    if (!navigator_ || !navigator_->hasMesh() || agent_ >= 0) return;
    agent_ = navigator_->addAgent(*this, object().position(), shape).value_or(-1);
    // The object takes the agent's own position at once, without waiting for the crowd to move it.
    if (agent_ >= 0) follow(navigator_->agentPosition(agent_));
}

void NavAgent::leave() {
    if (navigator_ && agent_ >= 0) navigator_->removeAgent(agent_);
    agent_ = -1;
}

void NavAgent::follow(Vec3 position) { object().setPosition(position); }

bool NavAgent::setGoal(Vec3 goal) { return agent_ >= 0 && navigator_->setGoal(agent_, goal); }

void NavAgent::stop() {
    if (agent_ >= 0) navigator_->stopAgent(agent_);
}

void NavAgent::setSpeed(float metresPerSecond) {
    // Kept in the shape too, so that a later `join` starts with this speed.
    shape.speed = metresPerSecond;
    if (agent_ >= 0) navigator_->setAgentSpeed(agent_, metresPerSecond);
}

void NavAgent::warp(Vec3 position) {
    leave();
    object().setPosition(position);
    // While disabled only the object moves; `onEnable` joins from there.
    if (isActiveAndEnabled()) join();
}

bool NavAgent::isMoving() const { return agent_ >= 0 && navigator_->agentIsMoving(agent_); }

Vec3 NavAgent::velocity() const { return agent_ >= 0 ? navigator_->agentVelocity(agent_) : Vec3{}; }

std::optional<Vec3> NavAgent::pathEnd() const { return agent_ >= 0 ? navigator_->agentPathEnd(agent_) : std::nullopt; }

} // namespace bots
