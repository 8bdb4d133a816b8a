#pragma once

#include "platform/bots/BotSkill.h"
#include "platform/bots/BotSpeeds.h"
#include "platform/bots/DamageRecord.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <optional>
#include <string>

namespace bots {

class BotCover;
class BotHealth;
class BotHearing;
class BotModel;
class BotMotor;
class BotVision;
class BotWeapon;
class Navigator;

// A bot's decisions, on its root object, which carries the team's tag. It finds its senses, gun, health, legs and
// body among its children (see `assembleBot`).
//
// It thinks ten times a second, at a moment of its own so that a team's bots spread their thinking over the frames;
// between thoughts it only turns, aims and pulls the trigger. What it does:
// - With no carrier of its enemy tag in the world (training) it wanders about and never fires.
// - It roams toward the enemy's side by a route that bends through points of its own choosing, stopping at each to
//   look about, and past it about the map; some of a side first hold their ground a while, from a spot near by that
//   the enemy's side cannot see, watching the way it comes. After a long while without contact it hurries to where
//   its hunch places an enemy, so that a round without a clock ends even when nobody fights near anyone, and a player
//   who hides and waits is found.
// - What it hears, the place of its last sight of an enemy and the direction of a hit send it to search there. A hit
//   also turns it toward the shooter at once.
// - It engages an enemy it sees: it waits its reaction time, turns at its turn rate, strafes on the walkable surface
//   in steps with a stand between them, and fires in bursts, with an aim error that grows with distance and the
//   target's speed across its view. It holds its fire while a team-mate stands in the way of its aim.
// - It takes cover from the enemy it knows of to reload, and once when it is badly hurt; a bot that has run dry
//   restocks once it is out of contact.
//
// The match writes `aiSpeeds`, `tagOfEnemy`, the skill and the last known positions at any time; they are read live.
class BotBrain : public scene::Behaviour {
public:
    enum class Mode { Wander, Roam, Search, Engage, Cover, Restock };

    BotSpeeds aiSpeeds;
    std::string tagOfEnemy;  // Empty: no enemies.
    std::string tagOfBullet; // Objects of this tag hurt a hit zone that they touch.
    bool searchForNewAI = true;
    std::optional<core::Vec3> lastSeenEnemyPosition;
    std::optional<core::Vec3> lastHeardEnemyPosition;
    BotSkill skill = BotSkill::forDifficulty(2);

    // Where the enemy's side of the map lies, if the match knows: roaming heads there first.
    std::optional<core::Vec3> enemySide;

    // What blocks sight and the line of fire: the map.
    scene::LayerMask mapLayers = scene::layerMask(0);

    Mode mode() const { return mode_; }
    const scene::Object* target() const { return target_.get(); }

    // Seconds between thoughts.
    static constexpr float kThinkSeconds = 0.1f;
    // Out of contact for this long, a dry bot restocks, which takes a moment crouched.
    static constexpr float kQuietToRestockSeconds = 3;
    static constexpr float kRestockSeconds = 2.5f;
    // The magazines a restock gives back.
    int restockMagazines = 3;

    // How many times this bot held fire because a team-mate stood in the way; for tests and measurements.
    int heldFire() const { return heldFire_; }
    int restocks() const { return restocks_; }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void answer(scene::Message& message) override;

private:
    void think(float now);
    void sense(float now);
    void decide(float now);
    void act(float now);
    void roam(float now);
    void wander(float now);
    void strafe(float now);
    void turn(float seconds);
    void shoot(float now);
    bool lineOfFireIsClear(core::Vec3 at) const;
    core::Vec3 aimPoint() const;
    void hitBy(const DamageRecord* record);
    bool hasEnemies() const;

    core::Handle<BotVision> vision_;
    core::Handle<BotHearing> hearing_;
    core::Handle<BotWeapon> weapon_;
    core::Handle<BotHealth> health_;
    core::Handle<BotMotor> motor_;
    core::Handle<BotCover> cover_;
    core::Handle<BotModel> model_;
    Navigator* navigator_ = nullptr;

    Mode mode_ = Mode::Roam;
    core::Handle<scene::Object> target_;
    core::Vec3 targetPoint_;    // Its chest, at the last thought.
    core::Vec3 targetVelocity_; // Estimated over the thoughts.
    float targetSince_ = 0;
    float nextThink_ = 0;
    float lastContact_ = -1000; // Game time of the last sight or sound of an enemy.
    float searchedUntil_ = 0;   // Looking around at the searched place.
    std::optional<core::Vec3> searchAt_;
    std::optional<core::Vec3> searchSpot_;
    std::optional<core::Vec3> searchSpotOf_;
    std::optional<core::Vec3> roamGoal_;
    std::vector<core::Vec3> roamWay_; // The bends still ahead on the way to the goal.
    bool reachedEnemySide_ = false;
    bool onHunch_ = false; // Hurrying to its hunch until it gets there.
    float holdUntil_ = 0;
    float setOutAt_ = 0;
    std::optional<core::Vec3> holdSpot_;
    float lookAroundUntil_ = -1; // Below 0 while it walks.
    float lookFrom_ = 0;
    std::optional<core::Vec3> lookAt_;
    float nextStrafe_ = 0;
    float stepEnds_ = 0;
    bool stepping_ = false;
    float strafeSign_ = 1;
    std::optional<core::Vec3> coverAt_;
    float coverUntil_ = 0;
    bool tookCoverHurt_ = false;
    float restockDoneAt_ = 0;
    float startHealth_ = 1;
    int burstLeft_ = 0;
    int burstShots_ = 0;
    float burstPauseUntil_ = 0;
    int stuckSeen_ = 0;
    int heldFire_ = 0;
    int restocks_ = 0;
    float yaw_ = 0;
    float pitch_ = 0;
};

} // namespace bots
