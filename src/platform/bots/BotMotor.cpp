#include "platform/bots/BotMotor.h"

#include "platform/audio/Footsteps.h"
#include "platform/bots/Noises.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"

namespace bots {
namespace {

// The same goal within this distance keeps its path, so that a brain may ask every time it thinks.
constexpr float kSameGoal = 0.5f;
constexpr float kArrived = 1.0f;
constexpr float kCrowdedArrival = 2.5f;
constexpr float kStepAside = 3.0f;
constexpr float kAsideSeconds = 1.0f;

} // namespace

void BotMotor::onCreate() { agent_ = object().get<NavAgent>(); }

bool BotMotor::goTo(core::Vec3 goal, float speed) {
    NavAgent* agent = agent_.get();
    if (!agent) return false;
    if (speed != speed_) agent->setSpeed(speed);
    speed_ = speed;
    if ((wantsToMove_ || standsAtGoal_) && glm::distance(goal, goal_) < kSameGoal) return true;
    if (!wantsToMove_) sampled_ = 0;
    goal_ = goal;
    wantsToMove_ = true;
    standsAtGoal_ = false;
    unstickTries_ = 0;
    if (time().now() < asideUntil_) return true;
    // A goal off the surface is no goal: the bot stands, and does not count as stuck.
    if (!agent->setGoal(goal)) wantsToMove_ = false;
    return wantsToMove_;
}

void BotMotor::hold() {
    if (NavAgent* agent = agent_.get()) agent->stop();
    wantsToMove_ = false;
    standsAtGoal_ = false;
    stuck_ = false;
    sampled_ = 0;
}

bool BotMotor::hasArrived() const {
    const NavAgent* agent = agent_.get();
    if (!agent) return true;
    const core::Vec3 at = object().position();
    const core::Vec3 end = agent->pathEnd().value_or(goal_);
    // Within a step of the end, or stopped near it by others who stand there.
    const float left = glm::distance(core::Vec2{at.x, at.z}, core::Vec2{end.x, end.z});
    return left < kArrived || (!agent->isMoving() && left < kCrowdedArrival);
}

core::Vec3 BotMotor::velocity() const { return agent_ ? agent_->velocity() : core::Vec3{}; }

void BotMotor::onUpdate() {
    const float now = time().now();
    if (!wantsToMove_) return;
    NavAgent* agent = agent_.get();
    if (!agent) return;
    if (auto* steps = object().get<audio::Footsteps>())
        steps->gait = glm::length(agent->velocity()) >= kAudibleSpeed ? audio::Gait::Run : audio::Gait::Walk;

    if (asideUntil_ > 0 && now >= asideUntil_) {
        asideUntil_ = 0;
        agent->setGoal(goal_);
    }
    if (asideUntil_ == 0 && hasArrived()) {
        agent->stop();
        wantsToMove_ = false;
        standsAtGoal_ = true;
        stuck_ = false;
        sampled_ = 0;
        return;
    }
    if (now >= nextSample_) {
        nextSample_ = now + kSampleSeconds;
        sample(now);
    }
    if (glm::length(agent->velocity()) >= kAudibleSpeed && now >= nextStepNoise_) {
        nextStepNoise_ = now + kStepSeconds;
        const scene::Object& root = object().root();
        Noises::make({.position = object().position(),
                      .kind = NoiseKind::Step,
                      .maker = &object().root(),
                      .makerTag = root.tag(),
                      .madeAt = time().preciseNow()});
    }
}

void BotMotor::sample(float) {
    // An arrived bot stands by choice.
    if (hasArrived()) {
        sampled_ = 0;
        stuck_ = false;
        return;
    }
    const core::Vec3 at = object().position();
    samples_[static_cast<std::size_t>(sampled_ % kSamples)] = at;
    ++sampled_;
    if (sampled_ < kSamples) return;
    const core::Vec3 then = samples_[static_cast<std::size_t>(sampled_ % kSamples)];
    stuck_ = glm::distance(at, then) < kLeastProgress;
    if (stuck_) {
        ++stuckCount_;
        unstick();
    }
}

void BotMotor::unstick() {
    NavAgent* agent = agent_.get();
    ++unstickTries_;
    sampled_ = 0;
    if (unstickTries_ == 1) {
        agent->setGoal(goal_);
        return;
    }
    // A free point near by breaks a deadlock with another bot or a corner that the path hugs.
    auto* navigator = world().findSystem<Navigator>();
    if (!navigator) return;
    if (const auto aside = navigator->randomPointNear(object().position(), kStepAside, core::random())) {
        agent->setGoal(*aside);
        asideUntil_ = time().now() + kAsideSeconds;
    }
}

} // namespace bots
