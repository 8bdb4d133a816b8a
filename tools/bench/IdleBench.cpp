/*
 * Measures, for each difficulty in a fresh match, how long a motionless player waits for a bot to
 * fire at him. Each frame advances the game, subscribes to the guns of bots not yet heard, and
 * then asks whether a shot was aimed at the player. A shot or the time limit closes the wait, and
 * a new one opens once the player has been healed and moved. Waits are counted in game time, while
 * the wall clock decides when a difficulty must stop.
 */
#include "bench/IdleBench.h"

#include "bench/FreshMatch.h"
#include "match/spawn/GenericSpawnManager_modified.h"
#include "match/spawn/PlayerSeat.h"
#include "platform/bots/BotBrain.h"
#include "platform/bots/BotWeapon.h"
#include "platform/bots/Navigator.h"
#include "platform/first_person/PlayerMotor.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <algorithm>
#include <array>
#include <limits>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kEnemies = 3;
constexpr float kLongestWait = 120; // Game seconds: a player unfound this long counts as never found.
// Anywhere that a walk from the spawn places reaches; roofs beyond the edge are islands of their own.
constexpr float kAnywhere = 200;
constexpr std::string_view kDefaultMap = "District";
// The position plus one is the difficulty given to the match: easy is 1, medium 2 and hard 3.
constexpr std::array<std::string_view, 3> kDifficulties{"easy", "medium", "hard"};

// An unfound wait stands in both members: as the limit in the list, and in the count.
struct Waits {
    std::vector<float> seconds;
    int unfound = 0;
};

// Bots' guns heard so far, and whether one of them fired at the player since the last look.
class ShotsAtPlayer : public core::Tracked {
public:
    explicit ShotsAtPlayer(scene::World& world) : world_(world) {}

    // Called every frame, so that bots which enter later are heard too. Handles whose weapon is
    // gone are dropped first, which keeps the list from growing through a long match.
    void listenToNewBots(std::string_view enemyTag) {
        std::erase_if(heard_, [](const core::Handle<bots::BotWeapon>& weapon) { return !weapon; });
        for (scene::Object* bot : world_.findAllWithTag(enemyTag)) {
            auto* brain = bot->get<bots::BotBrain>();
            auto* weapon = bot->getInChildren<bots::BotWeapon>(scene::Inactive::Include);
            // A weapon already in the list is skipped, so that it is subscribed to once and not
            // again in each frame.
            if (!brain || !weapon ||
                std::ranges::find(heard_, weapon, &core::Handle<bots::BotWeapon>::get) != heard_.end())
                continue;
            heard_.emplace_back(weapon);
            // The shooter is held by a handle, so a shot whose brain is gone by then is ignored.
            // Only a shot fired while the brain's target is the player counts; fire at anything
            // else does not end a wait.
            weapon->fired.subscribe(this, [this, shooter = core::Handle<bots::BotBrain>{brain}](const bots::BotShot&) {
                if (shooter && player_ && shooter->target() == player_.get()) shotAt_ = true;
            });
        }
    }

    void watch(scene::Object& player) { player_ = &player; }
    // Reading clears the flag, so several shots within one frame count as one.
    bool takeShotAt() { return std::exchange(shotAt_, false); }

private:
    scene::World& world_;
    core::Handle<scene::Object> player_;
    std::vector<core::Handle<bots::BotWeapon>> heard_;
    bool shotAt_ = false;
};

// Plays one match until the given wall-clock time. A match that cannot be used gives no value,
// with the reason in `why`.
std::optional<Waits> waitsAt(const Run& run, int difficulty, Clock::time_point until, std::string& why) {
    // The time limit is half the largest int, far longer than a run can last, so the match does
    // not end on time while waits are being measured.
    FreshMatch fresh{run,
                     run.environment.seed,
                     {.mode = "DeathMatch",
                      .map = run.map.empty() ? std::string{kDefaultMap} : run.map,
                      .team1Size = 1,
                      .team2Size = kEnemies,
                      .difficulty = difficulty,
                      .secondsToWin = std::numeric_limits<int>::max() / 2}};
    app::Game& game = fresh.game();
    scene::World& world = fresh.world();
    auto* manager = fresh.manager();
    auto* navigator = world.findSystem<bots::Navigator>();
    if (!manager || !navigator || !manager->playerInst || manager->team1.SpawnPositions.empty()) {
        why = "the map did not open a deathmatch";
        return std::nullopt;
    }
    scene::Object& player = *manager->playerInst;
    auto* seat = player.get<match::PlayerSeat>();
    auto* motor = player.get<first_person::PlayerMotor>();
    if (!seat || !motor) {
        why = "the player has no seat or motor";
        return std::nullopt;
    }
    const core::Vec3 home = manager->team1.SpawnPositions.front()->position();
    // Seeded from the run, so that each difficulty starts from the same sequence of random
    // numbers.
    core::Random places{run.environment.seed};
    ShotsAtPlayer shots{world};
    shots.watch(player);

    Waits waits;
    float now = 0;
    float waitingSince = -1; // Below 0 while the player is not placed.
    while (Clock::now() < until) {
        game.runFrame(kFrameSeconds);
        now += kFrameSeconds;
        shots.listenToNewBots("Team2");
        // Taken in every frame, even with no wait open, so that a shot from between two waits is
        // dropped instead of ending the next one at once.
        const bool shotAt = shots.takeShotAt();
        // A wait opened at 10 s and ended by a shot at 14.5 s records 4.5. Without a shot it
        // closes at 130 s, recording 120 and one more unfound. If both happen in the same frame,
        // the shot decides.
        if (waitingSince >= 0 && (shotAt || now - waitingSince >= kLongestWait)) {
            if (shotAt) {
                waits.seconds.push_back(now - waitingSince);
            } else {
                waits.seconds.push_back(kLongestWait);
                ++waits.unfound;
            }
            waitingSince = -1;
        }
        // A new wait begins once the bots are out and the player lives: healed, then put somewhere new.
        if (waitingSince < 0 && seat->CurrentHealth() > 0 && world.countWithTag("Team2") > 0 &&
            !state::GlobalVars.isPlayerFreezed) {
            // The seat is called before the teleport, so that the random place is where the player
            // ends up. If no place is found, no wait opens and the next frame tries again.
            seat->PickSpawnPointImmediately();
            if (const std::optional<core::Vec3> place = navigator->randomPointNear(home, kAnywhere, places)) {
                motor->teleport(*place);
                waitingSince = now;
            }
        }
    }
    // A wait still open when the time runs out is in neither figure.
    return waits;
}

} // namespace

Report measureIdle(const Run& run) {
    Report report;
    report.add("map", run.map.empty() ? kDefaultMap : std::string_view{run.map});
    for (std::size_t level = 0; level < kDifficulties.size(); ++level) {
        // The time left, less room for the report, shared among the difficulties still to come.
        const Clock::duration left = run.deadline - std::chrono::seconds{2} - Clock::now();
        // With 24 s left, the first difficulty gets 24 / 3 = 8 s. If it takes 9 s, the second gets
        // 15 / 2 = 7.5 s, so an overrun is shared by those that follow.
        const Clock::time_point until = Clock::now() + left / static_cast<Clock::rep>(kDifficulties.size() - level);
        std::string why;
        std::optional<Waits> waits = waitsAt(run, static_cast<int>(level) + 1, until, why);
        // One difficulty that fails replaces the whole report with its error, including figures
        // already gathered.
        if (!waits) return Report{}.add("error", why);
        std::vector<float>& seconds = waits->seconds;
        std::ranges::sort(seconds);
        const std::string_view name = kDifficulties[level];
        // Sorted above, so the middle element is the median and the last the longest wait. With no
        // waits both are 0, which the count of waits tells apart from a real zero.
        report.add(fmt::format("{}_median_s", name), seconds.empty() ? 0.0 : seconds[seconds.size() / 2])
            .add(fmt::format("{}_longest_s", name), seconds.empty() ? 0.0 : seconds.back())
            .add(fmt::format("{}_waits", name), static_cast<int>(seconds.size()))
            .add(fmt::format("{}_unfound", name), waits->unfound);
    }
    return report;
}

} // namespace bench
