#include "platform/bots/BotBrain.h"

#include "platform/bots/BotCover.h"
#include "platform/bots/BotHealth.h"
#include "platform/bots/BotHearing.h"
#include "platform/bots/BotModel.h"
#include "platform/bots/BotMotor.h"
#include "platform/bots/BotVision.h"
#include "platform/bots/BotWeapon.h"
#include "platform/bots/Navigator.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

namespace bots {
namespace {

// The method's own numbers. What differs by difficulty is the skill's, in assets/bots/skill.json.

// A bot looks at this many enemies a thought, the nearest first; the rest wait for the next one.
constexpr int kMostSightChecks = 3;
// The target's speed is the mean of its last moves, this much of it from the newest: steady enough to lead a runner,
// quick enough to follow a turn.
constexpr float kNewestMoveWeight = 0.5f;
// Steps heard this near (metres) turn its eyes at once; a shot turns them from any distance.
constexpr float kTurnToStepsWithin = 8;
// Looking around at a searched place, in seconds, its eyes turning this far (degrees) at each thought.
constexpr float kLookAroundSeconds = 2;
constexpr float kLookAroundTurn = 60;
// Searchers spread this far (metres) round the searched place, so that a team does not crowd into one point; a new
// place this near the last (metres) is the same place.
constexpr float kSearchSpread = 2.5f;
constexpr float kSameSearchPlace = 0.5f;
// A search whose way is blocked this many times is given up.
constexpr int kBlockedSearchesGivenUp = 3;
// The share of strafe steps that go the other way than the last, so that it dodges about one place.
constexpr float kStrafeReversal = 0.7f;
// A step at fighting speed takes under two seconds; one that takes longer is blocked.
constexpr float kLongestStepSeconds = 2.0f;
// How far (metres) a step's end may lie off its straight line and still be taken.
constexpr core::Vec3 kStepReach{1, 2, 1};
// It fires only once it faces the target this closely, in degrees.
constexpr float kFiringYawError = 12;
// Out of range, it closes in to this share of its gun's reach before it strafes.
constexpr float kCloseInShare = 0.9f;
// Roaming: a route to the enemy's side bends this many times, each bend up to this far (metres) to the side of the
// straight way and near its share of the way, give or take; a bend off the surface is looked for this far round.
constexpr int kRouteBends = 3;
constexpr float kRouteBend = 14;
constexpr float kBendEarliest = 0.6f;
constexpr float kBendLatest = 1.2f;
constexpr core::Vec3 kBendReach{6, 4, 6};
// Its goal on the enemy's side lies this far (metres) round the side's first spawn place, and a goal this much
// nearer still counts as having reached the side, after which it roams the whole map.
constexpr float kRoamRadius = 12;
constexpr float kSideReached = 8;
// Without enemies (training) it wanders this far (metres) from where it stands.
constexpr float kWanderRadius = 10;
// A roaming bot stops at each bend and goal (seconds), its eyes sweeping this far (degrees) to either side at this
// rate (radians of the sweep a second).
constexpr float kPauseShortest = 1.0f;
constexpr float kPauseLongest = 3.0f;
constexpr float kLookSweep = 50;
constexpr float kLookSweepRate = 2;
// The share of bots that hold their side when they appear, and for how long (seconds).
constexpr float kHoldShare = 0.7f;
constexpr float kHoldShortest = 8;
constexpr float kHoldLongest = 24;
// The others set out one by one, this long (seconds) after they appear, rather than all at the moment the round
// begins.
constexpr float kSetOutEarliest = 4;
constexpr float kSetOutLatest = 10;
// A hunch is this far off (metres). Once it is followed, the next comes after half the quiet again, so that a bot
// that finds nobody where it guessed guesses anew.
constexpr float kHunchError = 6;
constexpr float kHunchAgainShare = 0.5f;
// Cover is held at least this long (seconds), and left after this long more even when the reload is not done.
constexpr float kShortestCoverSeconds = 1;
constexpr float kLongestCoverSeconds = 4;
// The stand-in's muzzle is in front of the chest; its eyes are this high (metres).
constexpr float kEyeHeight = 1.6f;
// It faces the way it walks above this speed (m/s), and its legs stand below this one.
constexpr float kFacesWhereItWalksAbove = 0.3f;
constexpr float kStandsBelow = 0.1f;

core::Vec3 chestOf(const scene::Object& target) {
    return target.position() + core::Vec3{0, BotVision::kChestHeight, 0};
}

float yawOf(core::Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

} // namespace

void BotBrain::onCreate() {
    const scene::Object& root = object();
    vision_ = root.getInChildren<BotVision>(scene::Inactive::Include);
    hearing_ = root.getInChildren<BotHearing>(scene::Inactive::Include);
    weapon_ = root.getInChildren<BotWeapon>(scene::Inactive::Include);
    health_ = root.getInChildren<BotHealth>(scene::Inactive::Include);
    motor_ = root.get<BotMotor>();
    cover_ = root.get<BotCover>();
    model_ = root.getInChildren<BotModel>(scene::Inactive::Include);
}

void BotBrain::onStart() {
    navigator_ = world().findSystem<Navigator>();
    yaw_ = object().eulerAngles().y;
    // Each bot thinks at a moment of its own.
    nextThink_ = time().now() + core::random().range(0.0f, kThinkSeconds);
    if (const BotHealth* health = health_.get()) startHealth_ = std::max(health->healthPoints, 0.001f);
    lastContact_ = time().now();
    // Some of a side hold their ground a while before they go, so that not all of it walks into the first fight.
    if (core::random().value() < kHoldShare)
        holdUntil_ = time().now() + core::random().range(kHoldShortest, kHoldLongest);
    else
        setOutAt_ = time().now() + core::random().range(kSetOutEarliest, kSetOutLatest);
}

bool BotBrain::hasEnemies() const { return !tagOfEnemy.empty() && world().countWithTag(tagOfEnemy) > 0; }

void BotBrain::answer(scene::Message& message) {
    message.on<DamageRecord>("AIHit", [this](const DamageRecord& record) { hitBy(&record); });
    if (!message.wasAnswered()) message.on("AIHit", [this] { hitBy(nullptr); });
}

void BotBrain::hitBy(const DamageRecord* record) {
    if (!record) return;
    const scene::Object* from = record->source ? record->source.get() : record->originalSource.get();
    if (!from) return;
    // It turns toward whoever hit it at once, and goes to look if it sees nobody.
    const core::Vec3 there = from->position();
    lookAt_ = there;
    lastHeardEnemyPosition = there;
    lastContact_ = time().now();
    if (mode_ != Mode::Engage && mode_ != Mode::Cover) searchAt_ = there;
}

void BotBrain::onUpdate() {
    const float now = time().now();
    if (const BotHealth* health = health_.get(); health && (health->isDead() || now < health->knockedDownUntil())) {
        if (motor_) motor_->hold();
        return;
    }
    if (now >= nextThink_) {
        nextThink_ += kThinkSeconds;
        if (nextThink_ < now) nextThink_ = now + kThinkSeconds;
        think(now);
    }
    turn(time().delta());
    if (mode_ == Mode::Engage) shoot(now);

    if (BotModel* model = model_.get()) {
        const core::Vec3 velocity = motor_ ? motor_->velocity() : core::Vec3{};
        const float speed = glm::length(core::Vec2{velocity.x, velocity.z});
        const float across = speed > kStandsBelow ? glm::dot(velocity, object().right()) / speed : 0;
        model->show({.speed = speed, .strafe = across, .aimPitch = pitch_, .crouch = mode_ == Mode::Restock});
    }
}

void BotBrain::think(float now) {
    sense(now);
    decide(now);
    act(now);
}

void BotBrain::sense(float now) {
    BotVision* vision = vision_.get();
    if (!hasEnemies()) {
        target_ = nullptr;
        if (vision) vision->canSeeEnemy = false;
        if (hearing_) hearing_->canHearEnemy = false;
        return;
    }
    if (vision) {
        vision->fieldOfView = skill.fieldOfView;
        vision->range = skill.sightRange;
        vision->sightBlockers = mapLayers;
    }

    // The enemy in sight: the present target while it stays in sight, else the nearest one seen.
    scene::Object* seen = nullptr;
    if (vision && target_ && target_->tag() == tagOfEnemy && vision->canSee(*target_)) seen = target_.get();
    if (vision && !seen) {
        const core::Vec3 at = object().position();
        const std::vector<scene::Object*>& enemies = world().findAllWithTag(tagOfEnemy);
        // Nearest first, by a partial choice that needs no list of its own.
        float after = -1;
        for (int check = 0; check < kMostSightChecks && !seen; ++check) {
            scene::Object* nearest = nullptr;
            float nearestDistance = std::numeric_limits<float>::infinity();
            for (scene::Object* enemy : enemies) {
                const float distance = glm::distance(enemy->position(), at);
                if (distance > after && distance < nearestDistance && distance <= vision->range) {
                    nearest = enemy;
                    nearestDistance = distance;
                }
            }
            if (!nearest) break;
            after = nearestDistance;
            if (vision->canSee(*nearest)) seen = nearest;
        }
    }
    if (seen) {
        const core::Vec3 point = chestOf(*seen);
        if (seen != target_.get()) {
            targetSince_ = now;
            targetVelocity_ = {};
        } else {
            targetVelocity_ = core::lerp(targetVelocity_, (point - targetPoint_) / kThinkSeconds, kNewestMoveWeight);
        }
        target_ = seen;
        targetPoint_ = point;
        lastSeenEnemyPosition = seen->position();
        lastContact_ = now;
        searchForNewAI = false;
    } else {
        if (target_) searchAt_ = lastSeenEnemyPosition;
        target_ = nullptr;
        searchForNewAI = true;
    }
    if (vision) vision->canSeeEnemy = seen != nullptr;

    if (BotHearing* hearing = hearing_.get()) {
        if (const std::optional<Noise> heard = hearing->listen(tagOfEnemy)) {
            lastHeardEnemyPosition = heard->position;
            lastContact_ = now;
            if (!seen) {
                searchAt_ = heard->position;
                if (heard->kind == NoiseKind::Shot ||
                    glm::distance(heard->position, object().position()) < kTurnToStepsWithin)
                    lookAt_ = heard->position;
            }
        }
    }
}

void BotBrain::decide(float now) {
    BotWeapon* weapon = weapon_.get();
    const BotHealth* health = health_.get();
    if (!hasEnemies()) {
        mode_ = Mode::Wander;
        return;
    }
    const bool inContact = now - lastContact_ < kQuietToRestockSeconds;

    if (weapon && weapon->isDry()) {
        if (mode_ == Mode::Restock) return;
        if (!inContact) {
            mode_ = Mode::Restock;
            restockDoneAt_ = now + kRestockSeconds;
            return;
        }
    }

    // Cover: to reload within sight of an enemy, when dry in contact, and once when badly hurt.
    const bool hurt = health && !tookCoverHurt_ && health->healthPoints < skill.hurtShare * startHealth_;
    const bool mustReload = weapon && (weapon->needsReload() || weapon->isReloading() || weapon->isDry());
    if (mode_ == Mode::Cover) {
        const bool done = now >= coverUntil_ && weapon && !weapon->isReloading() && !weapon->needsReload();
        if (!done && now < coverUntil_ + kLongestCoverSeconds) return;
    } else if ((mustReload && target_) || hurt || (weapon && weapon->isDry() && inContact)) {
        const core::Vec3 threat = target_ ? targetPoint_ : lastSeenEnemyPosition.value_or(object().position());
        coverAt_ =
            cover_ ? cover_->findCover(threat + core::Vec3{0, kEyeHeight - BotVision::kChestHeight, 0}) : std::nullopt;
        if (hurt) tookCoverHurt_ = true;
        if (coverAt_) {
            mode_ = Mode::Cover;
            coverUntil_ = now + kShortestCoverSeconds;
            if (weapon && weapon->needsReload()) weapon->startReload();
            return;
        }
    }
    if (weapon && weapon->needsReload() && !weapon->isReloading()) {
        weapon->startReload();
        if (model_) model_->reload();
    }

    if (target_) {
        if (mode_ != Mode::Engage) burstLeft_ = 0;
        mode_ = Mode::Engage;
        return;
    }
    if (searchAt_ && now - lastContact_ < skill.memorySeconds) {
        if (mode_ != Mode::Search) searchedUntil_ = 0;
        mode_ = Mode::Search;
        return;
    }
    searchAt_.reset();
    mode_ = Mode::Roam;
}

void BotBrain::act(float now) {
    BotMotor* motor = motor_.get();
    if (!motor) return;
    if (motor->stuckCount() != stuckSeen_) {
        // The legs could not get there: another goal, and a spot to hold that it cannot reach is where it stands.
        stuckSeen_ = motor->stuckCount();
        roamGoal_.reset();
        roamWay_.clear();
        if (holdSpot_) holdSpot_ = object().position();
        if (mode_ == Mode::Search && motor->stuckCount() % kBlockedSearchesGivenUp == 0) searchAt_.reset();
    }
    switch (mode_) {
    case Mode::Wander: wander(now); break;
    case Mode::Roam: roam(now); break;
    case Mode::Search:
        if (!searchAt_) break;
        if (searchedUntil_ == 0) {
            // Each searcher makes for its own spot of the place, so that a team does not crowd into one point.
            if (!searchSpot_ || glm::distance(*searchSpotOf_, *searchAt_) > kSameSearchPlace) {
                searchSpotOf_ = searchAt_;
                searchSpot_ =
                    navigator_ ? navigator_->randomPointNear(*searchAt_, kSearchSpread, core::random()) : searchAt_;
                if (!searchSpot_) searchSpot_ = searchAt_;
            }
            motor->goTo(*searchSpot_, aiSpeeds.chaseSpeed);
            if (motor->hasArrived()) searchedUntil_ = now + kLookAroundSeconds;
        } else {
            motor->hold();
            // A look about: its eyes sweep the place.
            lookAt_ = object().position() + core::fromEuler({0, yaw_ + kLookAroundTurn, 0}) * core::kForward;
            if (now >= searchedUntil_) {
                searchAt_.reset();
                lastSeenEnemyPosition.reset();
                lastHeardEnemyPosition.reset();
                mode_ = Mode::Roam;
            }
        }
        break;
    case Mode::Engage:
        lookAt_ = targetPoint_;
        if (weapon_ && glm::distance(targetPoint_, object().position()) > weapon_->maxDistanceToShoot * kCloseInShare)
            motor->goTo(target_ ? target_->position() : targetPoint_, aiSpeeds.chaseSpeed);
        else
            strafe(now);
        break;
    case Mode::Cover:
        if (coverAt_) motor->goTo(*coverAt_, aiSpeeds.chaseSpeed);
        if (lastSeenEnemyPosition) lookAt_ = *lastSeenEnemyPosition + core::Vec3{0, BotVision::kChestHeight, 0};
        break;
    case Mode::Restock:
        motor->hold();
        if (now >= restockDoneAt_) {
            if (BotWeapon* weapon = weapon_.get()) {
                weapon->restock(restockMagazines);
                weapon->startReload();
                ++restocks_;
            }
            if (model_) model_->reload();
            mode_ = Mode::Roam;
        }
        break;
    }
}

void BotBrain::roam(float now) {
    BotMotor& motor = *motor_;
    if (!navigator_) return;
    core::Random& random = core::random();
    // Its hunch: after a long quiet it heads for where some enemy is, give or take.
    bool hunch = false;
    if (now - lastContact_ > skill.hunchAfterSeconds) {
        const std::vector<scene::Object*>& enemies = world().findAllWithTag(tagOfEnemy);
        if (!enemies.empty()) {
            const core::Vec3 guess = random.pick(enemies)->position();
            roamGoal_ = navigator_->randomPointNear(guess, kHunchError, random).value_or(guess);
            roamWay_.clear();
            lastContact_ = now - skill.hunchAfterSeconds * kHunchAgainShare;
            hunch = true;
            onHunch_ = true;
        }
    }
    if (!hunch && now < holdUntil_) {
        // Holding its side: from a spot near by that the enemy's side cannot see, it watches the way the enemy comes.
        if (!holdSpot_ && enemySide && cover_) {
            holdSpot_ = cover_->findCover(*enemySide + core::Vec3{0, kEyeHeight, 0});
            if (!holdSpot_) holdSpot_ = object().position();
        }
        if (holdSpot_)
            motor.goTo(*holdSpot_, aiSpeeds.defaultSpeed);
        else
            motor.hold();
        if (enemySide) lookAt_ = *enemySide + core::Vec3{0, kEyeHeight, 0};
        return;
    }
    if (!hunch && now < setOutAt_) {
        motor.hold();
        if (enemySide) lookAt_ = *enemySide + core::Vec3{0, kEyeHeight, 0};
        return;
    }
    if (!hunch) {
        if (roamGoal_ && motor.wantsToMove()) return;
        if (roamGoal_ && lookAroundUntil_ < 0) {
            // At a bend or a goal it stops a moment and looks about before it goes on, as one who walks into the
            // unknown does.
            lookAroundUntil_ = now + random.range(kPauseShortest, kPauseLongest);
            lookFrom_ = yaw_;
        }
        if (now < lookAroundUntil_) {
            motor.hold();
            lookAt_ =
                object().position() + core::Vec3{0, kEyeHeight, 0} +
                core::fromEuler({0, lookFrom_ + kLookSweep * std::sin((lookAroundUntil_ - now) * kLookSweepRate), 0}) *
                    core::kForward;
            return;
        }
        lookAroundUntil_ = -1;
        if (!roamWay_.empty()) {
            // The bend is behind it, or out of reach: on to the next, or to the goal.
            roamWay_.erase(roamWay_.begin());
        } else {
            if (roamGoal_ && enemySide && glm::distance(*roamGoal_, *enemySide) < kSideReached + kRoamRadius)
                reachedEnemySide_ = true;
            roamGoal_.reset();
            onHunch_ = false;
        }
    }
    if (!roamGoal_) {
        const core::Vec3 at = object().position();
        if (enemySide && !reachedEnemySide_) {
            // A route of its own: through bends beside the straight way to the enemy's side, each off to a side of
            // its own, so that a side spreads over the lanes of the map.
            roamGoal_ = navigator_->randomPointNear(*enemySide, kRoamRadius, random);
            const core::Vec3 way = *enemySide - at;
            const core::Vec3 side = glm::normalize(core::Vec3{-way.z, 0, way.x} + core::Vec3{0.0001f, 0, 0});
            for (int bend = 0; bend < kRouteBends; ++bend) {
                const float along =
                    (static_cast<float>(bend) + random.range(kBendEarliest, kBendLatest)) / (kRouteBends + 1);
                const core::Vec3 point = at + way * along + side * random.range(-kRouteBend, kRouteBend);
                if (const std::optional<core::Vec3> onSurface = navigator_->nearestPoint(point, kBendReach))
                    roamWay_.push_back(*onSurface);
            }
        } else {
            roamGoal_ = navigator_->randomPoint(random);
        }
    }
    if (const std::optional<core::Vec3> next = roamWay_.empty() ? roamGoal_ : roamWay_.front()) {
        motor.goTo(*next, onHunch_ ? aiSpeeds.chaseSpeed : aiSpeeds.defaultSpeed);
        lookAt_.reset();
    }
}

void BotBrain::wander(float) {
    BotMotor& motor = *motor_;
    target_ = nullptr;
    if (!navigator_) return;
    if (motor.wantsToMove()) return;
    if (const auto point = navigator_->randomPointNear(object().position(), kWanderRadius, core::random()))
        motor.goTo(*point, aiSpeeds.defaultSpeed);
    lookAt_.reset();
}

void BotBrain::strafe(float now) {
    BotMotor& motor = *motor_;
    if (!navigator_) return;
    core::Random& random = core::random();
    if (motor.wantsToMove()) {
        if (now < stepEnds_) return;
        // A step that takes too long is blocked: it ends here, and the bot stands and fires a moment before it tries
        // another rather than pushing on against what blocks it.
        motor.hold();
        nextStrafe_ = std::min(nextStrafe_, now + random.range(skill.standShortest, skill.standLongest));
    } else if (stepping_) {
        // Stepped: it stands and fires a moment before the next step.
        nextStrafe_ = std::min(nextStrafe_, now + random.range(skill.standShortest, skill.standLongest));
    }
    stepping_ = false;
    if (now < nextStrafe_) return;
    // The pause begins when the step ends; until then only a team-mate in the way brings the next step sooner.
    nextStrafe_ = now + kLongestStepSeconds + skill.standLongest;
    const core::Vec3 at = object().position();
    const core::Vec3 toTarget = targetPoint_ - at;
    const core::Vec3 side = glm::normalize(core::Vec3{-toTarget.z, 0, toTarget.x} + core::Vec3{0.0001f, 0, 0});
    // Mostly the other way than the last step, so that it dodges about one place instead of drifting off.
    strafeSign_ = random.value() < kStrafeReversal ? -strafeSign_ : strafeSign_;
    for (int attempt = 0; attempt < 2; ++attempt, strafeSign_ = -strafeSign_) {
        const core::Vec3 step = at + side * strafeSign_ * random.range(skill.strafeShortest, skill.strafeLongest);
        const std::optional<core::Vec3> onSurface = navigator_->nearestPoint(step, kStepReach);
        if (onSurface && navigator_->isStraightWalk(at, *onSurface) && motor.goTo(*onSurface, aiSpeeds.engageSpeed)) {
            stepping_ = true;
            stepEnds_ = now + kLongestStepSeconds;
            return;
        }
    }
    motor.hold();
}

void BotBrain::turn(float seconds) {
    const core::Vec3 at = object().position() + core::Vec3{0, kEyeHeight, 0};
    std::optional<core::Vec3> toward;
    if (lookAt_) {
        toward = *lookAt_ - at;
    } else if (motor_) {
        const core::Vec3 velocity = motor_->velocity();
        if (glm::length(core::Vec2{velocity.x, velocity.z}) > kFacesWhereItWalksAbove) toward = velocity;
    }
    if (toward && glm::length(core::Vec2{toward->x, toward->z}) > 0.01f) {
        const float step = skill.turnDegreesPerSecond * seconds;
        yaw_ = yaw_ + std::clamp(core::deltaAngle(yaw_, yawOf(*toward)), -step, step);
        const float flat = glm::length(core::Vec2{toward->x, toward->z});
        const float wantedPitch = lookAt_ ? glm::degrees(std::atan2(toward->y, flat)) : 0;
        pitch_ = core::moveTowards(pitch_, wantedPitch, step);
    }
    object().setRotation(core::fromEuler({0, yaw_, 0}));
}

core::Vec3 BotBrain::aimPoint() const {
    // The spread grows with the distance, the target's speed across the view and the climb of a burst.
    const core::Vec3 muzzle = weapon_->muzzle();
    const core::Vec3 toTarget = targetPoint_ - muzzle;
    const float distance = glm::length(toTarget);
    const core::Vec3 across =
        targetVelocity_ - toTarget * (glm::dot(targetVelocity_, toTarget) / (distance * distance));
    const float error = skill.aimErrorDegrees + skill.aimErrorPerMetre * distance +
                        skill.aimErrorPerSpeed * glm::length(across) + weapon_->recoilAmount * burstShots_;
    core::Random& random = core::random();
    const float angle = random.range(0.0f, 2 * core::kPi);
    const float off = glm::radians(error) * std::sqrt(random.value()) * distance;
    const core::Vec3 right = glm::normalize(glm::cross(toTarget, core::kUp) + core::Vec3{0.0001f, 0, 0});
    const core::Vec3 up = glm::normalize(glm::cross(right, toTarget));
    return targetPoint_ + (right * std::cos(angle) + up * std::sin(angle)) * off;
}

bool BotBrain::lineOfFireIsClear(core::Vec3 at) const {
    const BotWeapon& weapon = *weapon_;
    const core::Vec3 from = weapon.muzzle();
    const core::Vec3 toTarget = at - from;
    const float distance = glm::length(toTarget);
    auto& physics = world().system<physics::PhysicsWorld>();
    const std::optional<physics::Hit> hit =
        physics.raycast(from, toTarget, distance, {.layers = weapon.shotLayers, .triggers = physics::Triggers::Hit});
    if (!hit) return true;
    const scene::Object& root = hit->object().root();
    if (&root == &object()) return true;
    if (root.tag() == object().tag()) return false; // A team-mate.
    // Another combatant or the target itself is fine; the map in the way is not.
    return (mapLayers >> hit->object().layer() & 1) == 0;
}

void BotBrain::shoot(float now) {
    BotWeapon* weapon = weapon_.get();
    if (!weapon || !target_ || !weapon->canShootNow()) return;
    if (now - targetSince_ < skill.reactionSeconds || now < burstPauseUntil_) return;
    const core::Vec3 at = object().position() + core::Vec3{0, kEyeHeight, 0};
    if (std::abs(core::deltaAngle(yaw_, yawOf(targetPoint_ - at))) > kFiringYawError) return;
    if (glm::distance(targetPoint_, weapon->muzzle()) > weapon->maxDistanceToShoot) return;
    // The shot goes where the aim, with its error, points: that way must be free of team-mates, not only the straight
    // one to the target.
    if (burstLeft_ <= 0) {
        burstLeft_ = core::random().range(skill.burstShortest, skill.burstLongest + 1);
        burstShots_ = 0;
    }
    const core::Vec3 aim = aimPoint();
    if (!lineOfFireIsClear(targetPoint_) || !lineOfFireIsClear(aim)) {
        ++heldFire_;
        burstLeft_ = 0;
        burstPauseUntil_ = now + skill.burstPauseSeconds;
        nextStrafe_ = 0; // Step out of the team-mate's way.
        return;
    }
    if (scene::Object* muzzle = weapon->bulletCreationPosition.get())
        muzzle->setRotation(core::lookRotation(aim - muzzle->position()));
    if (weapon->Fire()) {
        if (model_) model_->fire();
    }
    ++burstShots_;
    if (--burstLeft_ <= 0) burstPauseUntil_ = now + skill.burstPauseSeconds;
}

} // namespace bots
