/*
 * Moves the game state between memory and the settings store, driven by the table that
 * storedKeys() returns. Saving walks the whole table once, while loading walks it once per version
 * group and then repairs what it read, so that numbers used as indices stay in range. Two flags
 * tie the directions together: hasLoadedOnce makes the first save load beforehand, and
 * doWeNeedToMakeALoad turns repeated loads into no-ops until a save sets it again. A field's C++
 * type picks its stored form, and the save and load branches must agree on it type by type.
 */
#include "platform/storage/PackedSettingsStore.h"
#include "state/PlayerSaveData.h"
#include "state/StoredForms.h"
#include "state/StoredKeys.h"

#include <numeric>

namespace state {
namespace {

using storage::PackedSettingsStore;

// Stored numbers that index tables are brought into these ranges.
constexpr int kHighestLevel = 30; // the step from 30 to 31 never passes
constexpr int kEasiest = 1, kHardest = 3;
constexpr int kFewestPlayers = 1, kMostPlayers = 5;                 // a side of one to five, the player included
constexpr int kSmallestScreenScale = 30, kLargestScreenScale = 100; // percent of the device's resolution
constexpr int kCrosshairStyles = 10;                                // the editor's style catalogue
// The two ranges adjoin without overlapping, so a weapon number from 2 to 21 belongs to exactly
// one slot: 6 is a pistol, 7 is heavy.
constexpr int kFirstPistol = 2, kLastPistol = 6, kFirstHeavy = 7, kLastHeavy = 21;

// Picks the stored form from the member's type at compile time. Numbers and text go straight to
// the settings, while bools, vectors, colours and text arrays go through the packed store.
// Whatever matches no branch is treated as an enum and stored by name, so renaming an enumerator
// makes older saves of it unreadable.
void saveField(PackedSettingsStore& store, std::string_view key, const StoredField& field) {
    storage::StoredSettings& settings = storage::settings();
    std::visit(
        [&]<class T>(const T& member) {
            if constexpr (std::is_same_v<T, CustomKey>) {
                // A custom key may leave out either function; an empty one is skipped.
                if (member.save) member.save(store);
            } else {
                const auto& value = GlobalVars.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, int>)
                    settings.setInt(key, value);
                else if constexpr (std::is_same_v<Value, float>)
                    settings.setFloat(key, value);
                else if constexpr (std::is_same_v<Value, bool>)
                    store.setBool(key, value);
                else if constexpr (std::is_same_v<Value, std::string>)
                    settings.setText(key, value);
                else if constexpr (std::is_same_v<Value, core::Vec2>)
                    store.setVector2(key, value);
                else if constexpr (std::is_same_v<Value, core::Color>)
                    store.setColor(key, value);
                else if constexpr (std::is_same_v<Value, std::vector<std::string>>)
                    store.setTextArray(key, value);
                else
                    settings.setText(key, std::string{core::nameOf(value)});
            }
        },
        field);
}

// Mirror of saveField: a type added there needs its branch here too. For most types a missing key
// yields the fallback passed to the getter. With an int at 5 in memory and no stored key,
// KeepsField leaves 5 and any other setting gives 0.
void loadField(PackedSettingsStore& store, const StoredKey& entry, int version) {
    const storage::StoredSettings& settings = storage::settings();
    const bool keeps = entry.missing == Missing::KeepsField;
    std::visit(
        [&]<class T>(const T& member) {
            if constexpr (std::is_same_v<T, CustomKey>) {
                if (member.load) member.load(store, version);
            } else {
                auto& value = GlobalVars.*member;
                using Value = std::decay_t<decltype(value)>;
                const std::string_view key = entry.key;
                if constexpr (std::is_same_v<Value, int>)
                    value = settings.getInt(key, keeps ? value : 0);
                else if constexpr (std::is_same_v<Value, float>)
                    value = settings.getFloat(key, keeps ? value : 0);
                else if constexpr (std::is_same_v<Value, bool>)
                    value = store.getBool(key, keeps && value);
                else if constexpr (std::is_same_v<Value, std::string>)
                    value = settings.getText(key, keeps ? std::string_view{value} : std::string_view{});
                else if constexpr (std::is_same_v<Value, core::Vec2>)
                    value = store.getVector2(key, keeps ? value : Value{});
                else if constexpr (std::is_same_v<Value, core::Color>)
                    value = store.getColor(key, keeps ? value : Value{});
                else if constexpr (std::is_same_v<Value, std::vector<std::string>>) {
                    // getTextArray is given no fallback, so presence is checked first; otherwise a
                    // missing key would replace a list that should be kept.
                    if (!keeps || settings.has(key)) value = store.getTextArray(key);
                } else if (settings.has(key)) {
                    // Enums keep their current value when the key is missing, whatever the entry's
                    // missing setting, and also when the stored name matches no enumerator.
                    value = core::parseEnum<Value>(settings.getText(key)).value_or(value);
                }
            }
        },
        entry.field);
}

// Unlike a clamp, an outside value goes to the fallback and not to the nearest bound: 9 in the
// range 2 to 6 gives the fallback, not 6.
int withinOr(int value, int lowest, int highest, int fallback) {
    return value >= lowest && value <= highest ? value : fallback;
}

// Stored numbers reach table indices, so they are brought into range, and stamps that do not read count as none.
void bringIntoRange(Blackboard& blackboard) {
    // A fresh set of fields supplies the fallbacks for the weapon choices below.
    const BlackboardFields defaults;
    blackboard._PlayerCurrentLevel_BattlePointsSystem =
        std::clamp(blackboard._PlayerCurrentLevel_BattlePointsSystem, 1, kHighestLevel);
    // The 0LL start makes the sum run in long long, so adding up the levels' needs cannot overflow
    // an int.
    const long long mostPoints = std::accumulate(blackboard.NextLevelNeededBattlePoints.begin(),
                                                 blackboard.NextLevelNeededBattlePoints.end(), 0LL);
    blackboard._PlayerCurrentBattlePoints =
        std::clamp(blackboard._PlayerCurrentBattlePoints, 0.0f, static_cast<float>(mostPoints));
    blackboard.difficultyChoosed = std::clamp(blackboard.difficultyChoosed, kEasiest, kHardest);
    blackboard.terroristsTeamPlayersNum = std::clamp(blackboard.terroristsTeamPlayersNum, kFewestPlayers, kMostPlayers);
    blackboard.counterTerroristsTeamPlayersNum =
        std::clamp(blackboard.counterTerroristsTeamPlayersNum, kFewestPlayers, kMostPlayers);
    blackboard.screenScalePercentSelected =
        std::clamp(blackboard.screenScalePercentSelected, kSmallestScreenScale, kLargestScreenScale);
    // Styles count from zero, so the highest is 9 and a stored 10 becomes 9.
    blackboard.crosshairStyleChoosed = std::clamp(blackboard.crosshairStyleChoosed, 0, kCrosshairStyles - 1);

    const auto isWeaponNumber = [&](int number) { return blackboard.IndexToWeaponURL.contains(number); };
    if (!isWeaponNumber(blackboard.deathMatchLastBuyed_Pistol))
        blackboard.deathMatchLastBuyed_Pistol = defaults.deathMatchLastBuyed_Pistol;
    // Being a known weapon is not enough: a heavy weapon's number in the pistol slot passes the
    // check above and is caught here.
    blackboard.deathMatchLastBuyed_Pistol =
        withinOr(blackboard.deathMatchLastBuyed_Pistol, kFirstPistol, kLastPistol, defaults.deathMatchLastBuyed_Pistol);
    if (!isWeaponNumber(blackboard.deathMatchLastBuyed_Heavy))
        blackboard.deathMatchLastBuyed_Heavy = defaults.deathMatchLastBuyed_Heavy;
    blackboard.deathMatchLastBuyed_Heavy =
        withinOr(blackboard.deathMatchLastBuyed_Heavy, kFirstHeavy, kLastHeavy, defaults.deathMatchLastBuyed_Heavy);

    // Keys held below zero read as none.
    for (std::string* keys : {&blackboard.CommonKeysCurrent_Last, &blackboard.RareKeysCurrent_Last,
                              &blackboard.EpicKeysCurrent_Last, &blackboard.SpecialKeysCurrent_Last}) {
        // A count that does not read is left as it is; only one that reads as negative is replaced
        // by a scrambled zero.
        if (const std::optional<int> count = readScrambledCount<Kriptirane>(*keys); count && *count < 0)
            *keys = scrambledCount<Kriptirane>(0);
    }

    for (std::string* stamp :
         {&blackboard.lastTimeGameLaunched24h, &blackboard.rewardedCaseTimerStartTime,
          &blackboard.blueprintsTimerLastTime, &blackboard.blackMarketTimerLastTime,
          &blackboard.craftingBlueprintsTimerStartTime, &PlayerSaveData.dailyMissionsTimerLastTime})
        *stamp = readableTimeStamp(std::move(*stamp));
}

} // namespace

void Blackboard::SaveGameData() {
    // What was stored must be in memory before it is written over.
    if (!hasLoadedOnce) LoadGameData();

    PackedSettingsStore store{storage::settings()};
    for (const StoredKey& entry : storedKeys())
        saveField(store, entry.key, entry.field);
    // Makes the next LoadGameData read the store again instead of returning early.
    doWeNeedToMakeALoad = true;
}

bool Blackboard::LoadGameData() {
    if (!doWeNeedToMakeALoad) return true;
    core::logWarning("LoadGameData");

    PackedSettingsStore store{storage::settings()};
    // A version that is stored but unreadable still marks a save of ours; reading it as none would pass over all of
    // its progress, and the next save would write the defaults over it.
    int version = storage::settings().getInt(kVersionKey, 0);
    if (version <= 0 && storage::settings().has(kVersionKey)) version = kGameDataVersion;
    // Groups load in ascending order up to the stored version. A save of version 2 reads groups 1
    // and 2 and leaves later fields untouched; with no version stored, nothing is read. A version
    // above kGameDataVersion is capped for the loop, but loadField still receives the full number.
    for (int group = 1; group <= std::min(version, kGameDataVersion); ++group) {
        for (const StoredKey& entry : storedKeys()) {
            if (entry.since == group) loadField(store, entry, version);
        }
    }
    bringIntoRange(*this);

    checkIfSomeSkinsNeedToBeAdded();
    checkIfSomeSkinsAreDuplicated();
    // The reel of the last run is gone, and so is any spin it was turning. Later loads of this run read back what
    // this run saved, a turning spin included.
    const bool isFirstLoad = !hasLoadedOnce;
    // Counts a launch once while the flag stays set, so reloads after a save do not add to it. The
    // sum stops at the limit instead of overflowing.
    if (!isAnalyticsSent) {
        isAnalyticsSent = true;
        GameLaunchedNum = saturatingAdd(GameLaunchedNum, 1);
    }
    hasLoadedOnce = true;
    doWeNeedToMakeALoad = false;
    // Runs after both flags are updated, so a save or load started from inside it would not begin
    // this load again before a save asks for one.
    if (isFirstLoad) returnSpinInFlight();
    return true;
}

} // namespace state
