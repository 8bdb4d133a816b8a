/*
 * Turns kills into battle points and levels, changes the scrambled key counters and gives back a
 * reel spin that was never awarded. A kill reaches `addBattlePoints` through the weapon in hand
 * and adds to the current game's total; `updateAllBattlePointsAndCheckLvlUp` separately adds the
 * points it is handed to the player's lasting total and may raise the level. Key counters are held
 * as scrambled text, so each change reads the text, works on the number and writes new text.
 */
#include "state/GlobalVars.h"

#include "platform/core/NumberText.h"
#include "platform/core/Random.h"
#include "state/PlayerSaveData.h"
#include "state/StoredForms.h"

#include <numeric>

namespace state {
namespace {

// Player names are "Player" and a number below this.
constexpr int kPlayerNumberBelow = 999999;

} // namespace

// Draws from 1 to 999998; nothing checks whether the name is already taken.
std::string Blackboard::autoGeneratePlayerName() {
    return fmt::format("Player{}", core::random().range(1, kPlayerNumberBelow));
}

// With 2 points, level 3, a factor of 0.5 and a base of 10 for example: 2 * 9 * 0.5 * 10 + 10 =
// 100, tripled to 300, and with a 20 percent bonus 360. A level of 0 still earns the base.
float Blackboard::calculateBattlePoints(float bpPoints, int plLvl, float bpBonusPercent) const {
    float base = BP_BASE_MP;
    bool tripled = false;
    // A difficulty outside 1 to 3 earns nothing at all, not even the base. The tripling applies to
    // single player only.
    if (isSinglePlayer) {
        switch (difficultyChoosed) {
        case 1: base = BP_BASE_SP_EASY; break;
        case 2: base = BP_BASE_SP_MED; break;
        case 3: base = BP_BASE_SP_HARD; break;
        default: return 0;
        }
        tripled = trippleSinglePlayerExperience;
    }
    // Squared as a 64-bit number, since an int would overflow from level 46341 on.
    const auto levelSquared = static_cast<float>(static_cast<long long>(plLvl) * plLvl);
    // The steps are kept apart in this order because regrouping float operations can change the
    // last digits of the award.
    float award = bpPoints * levelSquared;
    award = award * BP_FACTOR;
    award = award * base;
    award = award + base;
    if (tripled) award = award * 3;
    if (bpBonusPercent > 0) award = award + award * bpBonusPercent / 100;
    return award;
}

void Blackboard::addBattlePoints(float bpPoints, int plLvl, float bpBonusPercent) {
    _battlePointsEarnedCurrentGame += calculateBattlePoints(bpPoints, plLvl, bpBonusPercent);
}

// Counts a kill only online and in a room without a password, and stops at the type's limit
// instead of overflowing.
void Blackboard::addKillsLeaderboard() {
    if (!isSinglePlayer && currentRoomPassword_MP.empty()) killsMadeLastGame = saturatingAdd(killsMadeLastGame, 1);
}

// Raises at most one level per call. With steps of 100, 200 and 300, level 1 and a new total of
// 350, 350 - 100 = 250 exceeds 200 and gives level 2. A total of exactly 300 stays at level 1,
// since the comparison is strict.
void Blackboard::updateAllBattlePointsAndCheckLvlUp(float points) {
    const int level = _PlayerCurrentLevel_BattlePointsSystem;
    const auto steps = static_cast<int>(NextLevelNeededBattlePoints.size());
    // Outside the table the points are dropped too; the check also keeps the index and the partial
    // sum below within range.
    if (level >= steps || level < 0) return;

    // The flag makes sure the steps are summed into `allBPSummed` once; a second pass would double
    // the ceiling used below.
    if (!areAllBattlePointsCalculated) {
        areAllBattlePointsCalculated = true;
        allBPSummed = saturatingAdd(
            allBPSummed, std::accumulate(NextLevelNeededBattlePoints.begin(), NextLevelNeededBattlePoints.end(), 0LL));
    }
    if (points + _PlayerCurrentBattlePoints > static_cast<float>(allBPSummed)) {
        _PlayerCurrentBattlePoints = static_cast<float>(allBPSummed);
    } else {
        _PlayerCurrentBattlePoints += points;
    }

    const long long reached =
        std::accumulate(NextLevelNeededBattlePoints.begin(), NextLevelNeededBattlePoints.begin() + level, 0LL);
    if (_PlayerCurrentBattlePoints - static_cast<float>(reached) >
        static_cast<float>(NextLevelNeededBattlePoints[static_cast<std::size_t>(level)])) {
        // The level is raised before the event, so listeners read the new one.
        _PlayerCurrentLevel_BattlePointsSystem = level + 1;
        PlayerLeveledUpEvent.raise();
    }
}

// Text that does not read leaves the level as it was and returns false. Raises no level-up event.
bool Blackboard::PlayerCurrentLevel_BattlePointsSystem_SetFromCloud(std::string_view val) {
    const std::optional<int> level = core::parseInt(KriptiraneEasy::dekriptirai(val));
    if (level) _PlayerCurrentLevel_BattlePointsSystem = *level;
    return level.has_value();
}

bool Blackboard::PlayerCurrentBattlePoints_SetFromCloud(std::string_view val) {
    const std::optional<float> points = parseDecimal(KriptiraneEasy::dekriptirai(val));
    if (points) _PlayerCurrentBattlePoints = *points;
    return points.has_value();
}

// A counter that does not read is left untouched and not counted as zero, so no change is flagged
// for the cloud either.
void Blackboard::addKeys(std::string& counter, int keysToAdd) {
    const std::optional<int> count = readScrambledCount<Kriptirane>(counter);
    if (!count) return;
    counter = scrambledCount<Kriptirane>(changedCount(*count, keysToAdd));
    isThereChangeSinceLastCloudSave = true;
}

// The sign of the amount is ignored, so 3 and -3 both take three. It stops at zero: 2 keys less 5
// leave 0, so a caller that needs the full price paid asks `enoughKeys` first.
void Blackboard::removeKeys(std::string& counter, int keysToRemove) {
    const std::optional<int> count = readScrambledCount<Kriptirane>(counter);
    if (!count) return;
    const long long left = static_cast<long long>(*count) - std::llabs(keysToRemove);
    counter = scrambledCount<Kriptirane>(std::max(left, 0LL));
    isThereChangeSinceLastCloudSave = true;
}

// An exact match is enough: 3 keys pay for 3. A counter that does not read counts as not enough.
bool Blackboard::enoughKeys(const std::string& counter, int keysToRemove) {
    const std::optional<int> count = readScrambledCount<Kriptirane>(counter);
    return count && static_cast<long long>(*count) - std::llabs(keysToRemove) >= 0;
}

// The record holds two counts parted by a bar: "12|5" sets the spins made back to 12, those for
// manipulation to 5, and returns one spin. Without a bar the second number is missing and nothing
// is given.
void Blackboard::returnSpinInFlight() {
    if (reelSpinInFlight.empty()) return;
    const std::size_t separator = reelSpinInFlight.find('|');
    const std::optional<int> made = core::parseInt(std::string_view{reelSpinInFlight}.substr(0, separator));
    const std::optional<int> forManipulation =
        separator == std::string::npos ? std::nullopt : core::parseInt(reelSpinInFlight.substr(separator + 1));
    if (made && forManipulation) {
        core::logInfo("A spin that was not awarded is given back");
        reelSpinsMade = std::max(*made, 0);
        reelSpinsMadeForManipulation = std::max(*forManipulation, 0);
        reelSpinNum = changedCount(reelSpinNum, 1);
    } else {
        // No spin of ours leaves such a record, so it gives nothing.
        core::logWarning("The record of a spin in flight does not read, and is dropped: {}", reelSpinInFlight);
    }
    // Cleared before the save in either case, so the stored state does not hand out the same spin
    // again.
    reelSpinInFlight.clear();
    SaveGameData();
}

void addBattlePointsOfWeaponInHand() {
    GlobalVars.addBattlePoints(GlobalVars.battlePointsCurrnetWeapon, GlobalVars.currentWeaponLvlWon,
                               GlobalVars.battlePointsPercentBonus_Stickers);
}

} // namespace state
