/*
 * Packs the game's state into the text records of a cloud copy and applies such a copy to
 * `GlobalVars` and `PlayerSaveData`. Both directions go through one record type and the member
 * tables walked by `forEachMember`, so writing and reading share names and order. A full load
 * reads and checks everything before the first assignment and ends by saving; the important-data
 * load applies only the rent and sticker timers, the message and the country flag, then has the
 * weapons rebuilt and raises its events. A new field needs a member, a table row, a line where the
 * copy is generated and one where it is applied.
 */
#include "state/SaveDataForCloud.h"

#include "platform/core/Data.h"
#include "platform/core/DataWriter.h"
#include "platform/core/NumberText.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"
#include "state/StoredForms.h"

#include <variant>

namespace state {
namespace {

// The events are static and outlive a restart within the process, so listeners from before it
// would otherwise stay attached.
const core::ResetOnRestart resetEvents{[] {
    SaveDataForCloud::MessageFromDevsInPlayfabEvent.clear();
    SaveDataForCloud::RentedWeaponLoadedEvent.clear();
    SaveDataForCloud::PlayFabImportantDataWasLoadedEvent.clear();
}};

// Must not occur in a button's name, since the name would come back as two entries.
constexpr std::string_view kSocialSeparator = "#@#@#";

// A copy asks for no more cases of a tier than this: each is fifteen freshly drawn weapons.
constexpr int kMostCloudCasesOfATier = 1000;

// One statistic that a copy carries: its name in the JSON text, how it is read and how a copy restores it.
struct CopiedStatistic {
    std::string_view name;
    int (*read)(const Statistics&);
    void (*restore)(Statistics&, int);
};

using S = StatisticsFields;

template <auto Field>
int readStatistic(const Statistics& statistics) {
    // Works for plain ints and properties alike, because a property converts to its value on
    // return.
    return statistics.*Field;
}

// Assigned as a match assigns it, with the counter's event.
template <auto Field>
CopiedStatistic assigned(std::string_view name) {
    // For a property this runs its store function, so the event is raised even when the copy holds
    // the same count; a plain int is just overwritten.
    return {name, &readStatistic<Field>, [](Statistics& statistics, int value) { statistics.*Field = value; }};
}

// Restored silently, as the count it was.
template <auto Field>
CopiedStatistic restored(std::string_view name) {
    // Needs a property, since `raw()` is what goes past the store function.
    return {name, &readStatistic<Field>, [](Statistics& statistics, int value) { (statistics.*Field).raw() = value; }};
}

// Kills are restored through the store's own restore: no battle points, no weapon kill, no event.
template <auto Field, void (Statistics::*Restore)(int)>
CopiedStatistic restoredKills(std::string_view name) {
    return {name, &readStatistic<Field>, [](Statistics& statistics, int value) { (statistics.*Restore)(value); }};
}

// In the order of the JSON text.
const CopiedStatistic kCopiedStatistics[] = {
    restoredKills<&S::TerroristsKilled, &Statistics::TerroristsKilled_SetFromCloud>("TerroristsKilled"),
    restoredKills<&S::CounterTerroristsKilled, &Statistics::CounterTerroristsKilled_SetFromCloud>(
        "CounterTerroristsKilled"),
    assigned<&S::DeathsAsTerrorist>("DeathsAsTerrorist"),
    assigned<&S::DeathsAsCounterTerrorist>("DeathsAsCounterTerrorist"),
    assigned<&S::DeathMatchGamesPlayed>("DeathMatchGamesPlayed"),
    assigned<&S::TeamGamesPlayed>("TeamGamesPlayed"),
    assigned<&S::TeamGamesWon>("TeamGamesWon"),
    assigned<&S::GamesPlayedEasyMode>("GamesPlayedEasyMode"),
    assigned<&S::GamesPlayedMediumMode>("GamesPlayedMediumMode"),
    assigned<&S::GamesPlayedHardMode>("GamesPlayedHardMode"),
    assigned<&S::GamesPlayedAsTerrorist>("GamesPlayedAsTerrorist"),
    assigned<&S::GamesPlayedAsCounterTerrorist>("GamesPlayedAsCounterTerrorist"),
    restored<&S::KillsWithHeadshot>("KillsWithHeadshot"),
    assigned<&S::MP_KillsWithHeadshot>("MP_KillsWithHeadshot"),
    restoredKills<&S::MP_TerroristsKilled, &Statistics::MP_TerroristsKilled_SetFromCloud>("MP_TerroristsKilled"),
    restoredKills<&S::MP_CounterTerroristsKilled, &Statistics::MP_CounterTerroristsKilled_SetFromCloud>(
        "MP_CounterTerroristsKilled"),
    assigned<&S::MP_DeathsAsTerrorist>("MP_DeathsAsTerrorist"),
    assigned<&S::MP_DeathsAsCounterTerrorist>("MP_DeathsAsCounterTerrorist"),
    assigned<&S::MP_DeathMatchGamesPlayed>("MP_DeathMatchGamesPlayed"),
    assigned<&S::MP_DeathMatchGamesWon>("MP_DeathMatchGamesWon"),
    assigned<&S::MP_DeathMatchGamesDraw>("MP_DeathMatchGamesDraw"),
    assigned<&S::MP_GamesPlayedAsTerrorist>("MP_GamesPlayedAsTerrorist"),
    assigned<&S::MP_GamesPlayedAsCounterTerrorist>("MP_GamesPlayedAsCounterTerrorist"),
    assigned<&S::MP_DefuseBombGamesPlayed>("MP_DefuseBombGamesPlayed"),
    assigned<&S::MP_DefuseBombGamesWon>("MP_DefuseBombGamesWon"),
    assigned<&S::MP_GunGamesPlayed>("MP_GunGamesPlayed"),
    assigned<&S::MP_GunGamesWon>("MP_GunGamesWon"),
};

// The main record. Its statistics follow `kCopiedStatistics`; the free-for-all ones came with version 1 and are
// restored only where they count.
struct CloudDataJsonFormat {
    // The defaults carry meaning: a member missing from the text keeps its default, and an empty
    // string is later taken as not given.
    bool isGameRatedWithRateBox = false;
    int GameLaunchedNum = 0;
    // Indexed like `kCopiedStatistics`, whose length sets its size, so a row added there needs no
    // change here.
    std::array<int, std::size(kCopiedStatistics)> statistics{};
    // A new copy is written with this 1, and a text without the member is treated as version 1
    // too.
    int cloudSaveJsonVersionNum = 1;
    int MP_FFAKilled = 0, MP_DeathsAsFFA = 0;
    std::string PlayerCurrentLevel_BattlePointsSystem, PlayerCurrentBattlePoints, CommonKeysCurrent_Last,
        RareKeysCurrent_Last, EpicKeysCurrent_Last, SpecialKeysCurrent_Last, socialMenuUsedButtonsArr;
    bool isAllSocialPrizeCollected = false;
    std::string allWeaponsOwned, commonWeaponsNum, rareWeaponsNum, epicWeaponsNum, specialWeaponsNum, commonCasesNum,
        rareCasesNum, epicCasesNum, specialCasesNum;
    bool isRefundGivven = false;
    std::string rewardedCaseTimerStartTime, rewardedAdsWatchedHomeMenu, playerNameChangedTimes, playerNameKeysBuyed,
        WeaponRentedURL, rentAWeaponTimerStartTime, rentAWeaponAdsWatchedHomeMenu, playfabMessageFromDevs,
        allStickersOwned, rewardedStickerTimerStartTime, rewardedStickerAdsWatchedHomeMenu;
};

using C = CloudDataJsonFormat;
using Member = std::variant<int C::*, bool C::*, std::string C::*>;

// The members before the statistics, in the order of the JSON text.
const std::pair<std::string_view, Member> kMembersBefore[] = {
    {"isGameRatedWithRateBox", &C::isGameRatedWithRateBox},
    {"GameLaunchedNum", &C::GameLaunchedNum},
};

// The members after the statistics, in the order of the JSON text.
const std::pair<std::string_view, Member> kMembersAfter[] = {
    {"cloudSaveJsonVersionNum", &C::cloudSaveJsonVersionNum},
    {"MP_FFAKilled", &C::MP_FFAKilled},
    {"MP_DeathsAsFFA", &C::MP_DeathsAsFFA},
    {"PlayerCurrentLevel_BattlePointsSystem", &C::PlayerCurrentLevel_BattlePointsSystem},
    {"PlayerCurrentBattlePoints", &C::PlayerCurrentBattlePoints},
    {"CommonKeysCurrent_Last", &C::CommonKeysCurrent_Last},
    {"RareKeysCurrent_Last", &C::RareKeysCurrent_Last},
    {"EpicKeysCurrent_Last", &C::EpicKeysCurrent_Last},
    {"SpecialKeysCurrent_Last", &C::SpecialKeysCurrent_Last},
    {"socialMenuUsedButtonsArr", &C::socialMenuUsedButtonsArr},
    {"isAllSocialPrizeCollected", &C::isAllSocialPrizeCollected},
    {"allWeaponsOwned", &C::allWeaponsOwned},
    {"commonWeaponsNum", &C::commonWeaponsNum},
    {"rareWeaponsNum", &C::rareWeaponsNum},
    {"epicWeaponsNum", &C::epicWeaponsNum},
    {"specialWeaponsNum", &C::specialWeaponsNum},
    {"commonCasesNum", &C::commonCasesNum},
    {"rareCasesNum", &C::rareCasesNum},
    {"epicCasesNum", &C::epicCasesNum},
    {"specialCasesNum", &C::specialCasesNum},
    {"isRefundGivven", &C::isRefundGivven},
    {"rewardedCaseTimerStartTime", &C::rewardedCaseTimerStartTime},
    {"rewardedAdsWatchedHomeMenu", &C::rewardedAdsWatchedHomeMenu},
    {"playerNameChangedTimes", &C::playerNameChangedTimes},
    {"playerNameKeysBuyed", &C::playerNameKeysBuyed},
    {"WeaponRentedURL", &C::WeaponRentedURL},
    {"rentAWeaponTimerStartTime", &C::rentAWeaponTimerStartTime},
    {"rentAWeaponAdsWatchedHomeMenu", &C::rentAWeaponAdsWatchedHomeMenu},
    {"playfabMessageFromDevs", &C::playfabMessageFromDevs},
    {"allStickersOwned", &C::allStickersOwned},
    {"rewardedStickerTimerStartTime", &C::rewardedStickerTimerStartTime},
    {"rewardedStickerAdsWatchedHomeMenu", &C::rewardedStickerAdsWatchedHomeMenu},
};

// Visits every member of the record in the order of the JSON text: its name and a reference to its value.
template <class Record, class Visit>
void forEachMember(Record& record, Visit visit) {
    // The visitor is called with ints, bools and strings in turn, so it must be generic. A const
    // record serves writing, a mutable one reading.
    for (const auto& [name, member] : kMembersBefore)
        std::visit([&](auto pointer) { visit(name, record.*pointer); }, member);
    // Pairs each name with its value by position alone, so the array must be filled and applied
    // with the same index.
    for (std::size_t at = 0; at < std::size(kCopiedStatistics); ++at)
        visit(kCopiedStatistics[at].name, record.statistics[at]);
    for (const auto& [name, member] : kMembersAfter)
        std::visit([&](auto pointer) { visit(name, record.*pointer); }, member);
}

std::string toJson(const C& record) {
    core::DataWriter writer;
    forEachMember(record, [&](std::string_view name, const auto& value) { writer.set(name, value); });
    return writer.text();
}

// A record whose every member present is of its kind; a missing member keeps its default.
std::optional<C> fromJson(std::string_view text) {
    // A text that does not parse and a member of the wrong kind both end in no record at all, so
    // callers never get a half-read one.
    const core::Data data = core::Data::parse(text, "the cloud copy");
    C record;
    forEachMember(record, [&](std::string_view name, auto& field) {
        // When the text gave no data, the missing value itself stands in for each member, so
        // nothing is looked up in it and the fields are skipped.
        const core::Data value = data.exists() ? data[name] : data;
        if (value.exists()) field = value.as<std::decay_t<decltype(field)>>();
    });
    // Asked only after the members are read, because a member of the wrong kind shows up when it
    // is converted.
    if (!data.exists() || !data.isSound()) return std::nullopt;
    return record;
}

// Returns a pointer into the payload, valid only while the payload lives unchanged, or null when
// the key is absent. Callers use the null to tell a missing record from one that does not read.
const std::string* find(const CloudSavePayload& dict, std::string_view key) {
    for (const auto& [entry, value] : dict) {
        if (entry == key) return &value;
    }
    return nullptr;
}

// Returns false each time, so a caller can log the reason and give up in one statement.
bool refuse(std::string_view why) {
    core::logError("The cloud copy is not applied: {}", why);
    return false;
}

// What must read before anything of the main record is applied.
bool isApplicable(const C& record) {
    // For such a version `applyMainRecord` takes only the rating, the launches and the statistics,
    // so the rest needs no check.
    if (record.cloudSaveJsonVersionNum <= 0) return true;
    // An empty text means not given and passes; one that is given must unscramble to a number, or
    // the whole copy is refused.
    if (!record.PlayerCurrentLevel_BattlePointsSystem.empty() &&
        !core::parseInt(KriptiraneEasy::dekriptirai(record.PlayerCurrentLevel_BattlePointsSystem)))
        return refuse("its battle-point level does not read");
    if (!record.PlayerCurrentBattlePoints.empty() &&
        !parseDecimal(KriptiraneEasy::dekriptirai(record.PlayerCurrentBattlePoints)))
        return refuse("its battle points do not read");
    const std::array cases{&record.commonCasesNum, &record.rareCasesNum, &record.epicCasesNum, &record.specialCasesNum};
    // Mirrors the condition under which the cases are applied: with one of the four counts empty
    // none is used, so their size does not matter.
    if (std::ranges::none_of(cases, [](const std::string* count) { return count->empty(); })) {
        for (const std::string* count : cases) {
            const std::optional<int> read = readScrambledCount<Kriptirane>(*count);
            // The limit holds for each tier by itself: 1000 passes, 1001 is refused, and -1001 as
            // well.
            if (read && std::llabs(*read) > kMostCloudCasesOfATier) return refuse("it asks for too many cases");
        }
    }
    return true;
}

// Restores every row without asking whether the text held it, so a statistic missing from the copy
// sets its counter to 0.
void applyStatistics(const C& record) {
    for (std::size_t at = 0; at < std::size(kCopiedStatistics); ++at)
        kCopiedStatistics[at].restore(PlayerSaveData, record.statistics[at]);
}

// Empty means not given, so a copy can replace a local value but never blank it.
void replaceWhenGiven(std::string& field, const std::string& value) {
    if (!value.empty()) field = value;
}

// The message is stored before the event, so a listener can read it from `GlobalVars`.
void applyMessage(const C& record) {
    if (record.playfabMessageFromDevs.empty()) return;
    GlobalVars.playfabMessageFromDevs = record.playfabMessageFromDevs;
    SaveDataForCloud::MessageFromDevsInPlayfabEvent.raise();
}

// Shared by the full and the important-data load, so a field added here reaches both.
void applyRentAndStickerTimers(const C& record) {
    replaceWhenGiven(GlobalVars.WeaponRentedURL, record.WeaponRentedURL);
    replaceWhenGiven(GlobalVars.rentAWeaponAdsWatchedHomeMenu, record.rentAWeaponAdsWatchedHomeMenu);
    replaceWhenGiven(GlobalVars.rentAWeaponTimerStartTime, record.rentAWeaponTimerStartTime);
    replaceWhenGiven(GlobalVars.rewardedStickerAdsWatchedHomeMenu, record.rewardedStickerAdsWatchedHomeMenu);
    replaceWhenGiven(GlobalVars.rewardedStickerTimerStartTime, record.rewardedStickerTimerStartTime);
}

// Expects a record that has passed `isApplicable`; the results of the level and point setters are
// not looked at here.
void applyMainRecord(const C& record) {
    GlobalVars.isGameRatedWithRateBox = record.isGameRatedWithRateBox;
    GlobalVars.GameLaunchedNum = record.GameLaunchedNum;
    applyStatistics(record);
    // From here on the values came with version 1. Most are taken only when given, while the
    // rating and launches above overwrite what is there.
    if (record.cloudSaveJsonVersionNum > 0) {
        // A count of 0 leaves the local one alone. The kills are restored silently, but the deaths
        // below go through the property and raise their event.
        if (record.MP_FFAKilled > 0) PlayerSaveData.MP_FFAKilled_SetFromCloud(record.MP_FFAKilled);
        if (record.MP_DeathsAsFFA > 0) PlayerSaveData.MP_DeathsAsFFA = record.MP_DeathsAsFFA;
        if (!record.PlayerCurrentLevel_BattlePointsSystem.empty())
            GlobalVars.PlayerCurrentLevel_BattlePointsSystem_SetFromCloud(record.PlayerCurrentLevel_BattlePointsSystem);
        if (!record.PlayerCurrentBattlePoints.empty())
            GlobalVars.PlayerCurrentBattlePoints_SetFromCloud(record.PlayerCurrentBattlePoints);
        replaceWhenGiven(GlobalVars.CommonKeysCurrent_Last, record.CommonKeysCurrent_Last);
        replaceWhenGiven(GlobalVars.RareKeysCurrent_Last, record.RareKeysCurrent_Last);
        replaceWhenGiven(GlobalVars.EpicKeysCurrent_Last, record.EpicKeysCurrent_Last);
        replaceWhenGiven(GlobalVars.SpecialKeysCurrent_Last, record.SpecialKeysCurrent_Last);
        if (!record.socialMenuUsedButtonsArr.empty())
            SaveDataForCloud::convertDataTo_socialMenuUsedButtonsArr(record.socialMenuUsedButtonsArr);
        // Works in one direction: a copy can set the flag, but a false in it does not take back a
        // prize already collected here. The refund flag below follows the same rule.
        if (record.isAllSocialPrizeCollected) GlobalVars.isAllSocialPrizeCollected = true;
        // The record list decides alone; the four tier counts go along with it as they are, even
        // when empty.
        if (!record.allWeaponsOwned.empty())
            GlobalVars.LoadOwnedWeapons_FromCloud(record.allWeaponsOwned, record.commonWeaponsNum,
                                                  record.rareWeaponsNum, record.epicWeaponsNum,
                                                  record.specialWeaponsNum);
        // All four counts or none, so the cases are never restored for some of the tiers only.
        if (!record.commonCasesNum.empty() && !record.rareCasesNum.empty() && !record.epicCasesNum.empty() &&
            !record.specialCasesNum.empty())
            GlobalVars.LoadCasesWithWeapons_FromCloud(record.commonCasesNum, record.rareCasesNum, record.epicCasesNum,
                                                      record.specialCasesNum);
        if (record.isRefundGivven) GlobalVars.isRefundGivven = true;
        replaceWhenGiven(GlobalVars.rewardedCaseTimerStartTime, record.rewardedCaseTimerStartTime);
        replaceWhenGiven(GlobalVars.rewardedAdsWatchedHomeMenu, record.rewardedAdsWatchedHomeMenu);
        replaceWhenGiven(GlobalVars.playerNameChangedTimes, record.playerNameChangedTimes);
        replaceWhenGiven(GlobalVars.playerNameKeysBuyed, record.playerNameKeysBuyed);
        applyRentAndStickerTimers(record);
        applyMessage(record);
        // Called for an empty text too, because the sticker list is padded either way.
        SaveDataForCloud::convertStickersOwnedToList(record.allStickersOwned);
    }
    // Comes last, so the stored state is written once, with everything applied.
    GlobalVars.SaveGameData();
}

// The second record of the copy.
struct CloudData_2_JsonFormat {
    bool isCountryRewardGivven = false;
};

std::optional<CloudData_2_JsonFormat> secondRecordFromJson(std::string_view text) {
    const core::Data data = core::Data::parse(text, "the cloud copy's second record");
    CloudData_2_JsonFormat record;
    // A text without the member reads as false; only unsound data makes the record fail.
    record.isCountryRewardGivven = data["isCountryRewardGivven"].valueOr(false);
    if (!data.isSound()) return std::nullopt;
    return record;
}

// Gives nothing both when the record is absent and when it does not read. Callers ask `find` as
// well, since the first is allowed and the second refuses the copy.
std::optional<bool> countryReward(const CloudSavePayload& dict) {
    const std::string* text = find(dict, "jsonSaveData_2");
    if (!text) return std::nullopt;
    const std::optional<CloudData_2_JsonFormat> record = secondRecordFromJson(*text);
    if (!record) return std::nullopt;
    return record->isCountryRewardGivven;
}

void applyImportantRecord(const C& record) {
    if (record.cloudSaveJsonVersionNum > 0) {
        applyRentAndStickerTimers(record);
        applyMessage(record);
    }
    // Comes after the rented weapon's record has been replaced, because the weapons are rebuilt
    // from it. It runs for any version, and the events follow it so that listeners find the
    // rebuilt weapons.
    if (GlobalVars.ownedWeaponsStore) GlobalVars.ownedWeaponsStore->loadAllWeaponsOwned();
    SaveDataForCloud::RentedWeaponLoadedEvent.raise();
    SaveDataForCloud::PlayFabImportantDataWasLoadedEvent.raise();
}

// The main record, read and checked whole before any of it is applied.
std::optional<C> applicableMainRecord(std::string_view jsonStr) {
    // Logs a reason on each failure, here or in `isApplicable`, so callers simply return false.
    std::optional<C> record = fromJson(jsonStr);
    if (!record) {
        refuse("its record does not read");
        return std::nullopt;
    }
    if (!isApplicable(*record)) return std::nullopt;
    return record;
}

} // namespace

// Takes a snapshot without changing the state. The version is not set here and keeps the record's
// default of 1.
CloudSavePayload SaveDataForCloud::generateSaveDataForCloud() {
    C record;
    record.isGameRatedWithRateBox = GlobalVars.isGameRatedWithRateBox;
    record.GameLaunchedNum = GlobalVars.GameLaunchedNum;
    const Statistics& s = PlayerSaveData;
    for (std::size_t at = 0; at < std::size(kCopiedStatistics); ++at)
        record.statistics[at] = kCopiedStatistics[at].read(s);
    record.MP_FFAKilled = s.MP_FFAKilled;
    record.MP_DeathsAsFFA = s.MP_DeathsAsFFA;
    // Level and points are numbers in memory, so they are scrambled here, with the same scheme the
    // check and the setters undo. The key counters below are scrambled text already and are copied
    // as they stand; scrambling them again would make them unreadable on loading.
    record.PlayerCurrentLevel_BattlePointsSystem =
        KriptiraneEasy::kriptirai(std::to_string(GlobalVars.PlayerCurrentLevel_BattlePointsSystem()));
    record.PlayerCurrentBattlePoints = KriptiraneEasy::kriptirai(decimalText(GlobalVars.PlayerCurrentBattlePoints()));
    record.CommonKeysCurrent_Last = GlobalVars.CommonKeysCurrent_Last;
    record.RareKeysCurrent_Last = GlobalVars.RareKeysCurrent_Last;
    record.EpicKeysCurrent_Last = GlobalVars.EpicKeysCurrent_Last;
    record.SpecialKeysCurrent_Last = GlobalVars.SpecialKeysCurrent_Last;
    record.socialMenuUsedButtonsArr = generateSocialMenuUsedBtnsArrStr();
    record.isAllSocialPrizeCollected = GlobalVars.isAllSocialPrizeCollected;
    record.allWeaponsOwned = GlobalVars.getAllWeaponsOwned();
    record.commonWeaponsNum = GlobalVars.commonWeaponsNum;
    record.rareWeaponsNum = GlobalVars.rareWeaponsNum;
    record.epicWeaponsNum = GlobalVars.epicWeaponsNum;
    record.specialWeaponsNum = GlobalVars.specialWeaponsNum;
    record.commonCasesNum = GlobalVars.commonCasesNum;
    record.rareCasesNum = GlobalVars.rareCasesNum;
    record.epicCasesNum = GlobalVars.epicCasesNum;
    record.specialCasesNum = GlobalVars.specialCasesNum;
    record.isRefundGivven = GlobalVars.isRefundGivven;
    record.rewardedCaseTimerStartTime = GlobalVars.rewardedCaseTimerStartTime;
    record.rewardedAdsWatchedHomeMenu = GlobalVars.rewardedAdsWatchedHomeMenu;
    record.playerNameChangedTimes = GlobalVars.playerNameChangedTimes;
    record.playerNameKeysBuyed = GlobalVars.playerNameKeysBuyed;
    record.WeaponRentedURL = GlobalVars.WeaponRentedURL;
    record.rentAWeaponTimerStartTime = GlobalVars.rentAWeaponTimerStartTime;
    record.rentAWeaponAdsWatchedHomeMenu = GlobalVars.rentAWeaponAdsWatchedHomeMenu;
    record.playfabMessageFromDevs = GlobalVars.playfabMessageFromDevs;
    record.allStickersOwned = GlobalVars.getAllStickersOwned();
    record.rewardedStickerTimerStartTime = GlobalVars.rewardedStickerTimerStartTime;
    record.rewardedStickerAdsWatchedHomeMenu = GlobalVars.rewardedStickerAdsWatchedHomeMenu;

    const CloudData_2_JsonFormat secondRecord{GlobalVars.isCountryRewardGivven};
    core::DataWriter second;
    second.set("isCountryRewardGivven", secondRecord.isCountryRewardGivven);
    // The count of saves travels beside the main record as plain text, and `loadSaveDataFromCloud`
    // refuses a main record that comes without it.
    return {{"jsonSaveData", toJson(record)},
            {"savesMade", std::to_string(GlobalVars.savesMade)},
            {"jsonSaveData_2", second.text()}};
}

// Accepts two shapes: a copy with a main record, or one with loose keys only. A refusal in either
// leaves the state as it was, since the assignments start only when all has been read.
bool SaveDataForCloud::loadSaveDataFromCloud(const CloudSavePayload& dict) {
    const std::optional<bool> country = countryReward(dict);
    if (find(dict, "jsonSaveData_2") && !country) return refuse("its second record does not read");

    if (const std::string* main = find(dict, "jsonSaveData")) {
        const std::string* saves = find(dict, "savesMade");
        // A missing count and one that is no number end the same way, in a refusal.
        const std::optional<int> savesMade = saves ? core::parseInt(*saves) : std::nullopt;
        if (!savesMade) return refuse("it has no count of saves");
        const std::optional<C> record = applicableMainRecord(*main);
        if (!record) return false;
        // The first assignment of this branch; nothing after it can refuse the copy. Both values
        // are set before `applyMainRecord`, whose closing save then includes them.
        if (country) GlobalVars.isCountryRewardGivven = *country;
        GlobalVars.savesMade = *savesMade;
        applyMainRecord(*record);
        return true;
    }

    // Collected first and assigned after the loop, so a bad number in a later entry does not leave
    // earlier ones applied.
    std::optional<int> launched, savesMade;
    std::optional<bool> rated;
    for (const auto& [key, value] : dict) {
        if (key == "isGameRatedWithRateBox") {
            std::string lower = value;
            // Lets "True" and "TRUE" count as "true"; any other text is false. The character is
            // taken as unsigned because `std::tolower` is undefined for negative values.
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
            rated = lower == "true";
        } else if (key == "GameLaunchedNum" || key == "savesMade") {
            const std::optional<int> number = core::parseInt(value);
            if (!number) return refuse(fmt::format("its {} is no number", key));
            (key == "savesMade" ? savesMade : launched) = number;
        }
    }
    // Keys absent from the copy leave their fields unchanged.
    if (country) GlobalVars.isCountryRewardGivven = *country;
    if (rated) GlobalVars.isGameRatedWithRateBox = *rated;
    if (launched) GlobalVars.GameLaunchedNum = *launched;
    if (savesMade) GlobalVars.savesMade = *savesMade;
    GlobalVars.SaveGameData();
    return true;
}

// Needs no count of saves and skips `isApplicable`, since the level, points and cases checked
// there are not applied on this path. A copy without a main record is accepted and sets at most
// the country flag.
bool SaveDataForCloud::loadImportantDataFromCloud(const CloudSavePayload& dict) {
    const std::optional<bool> country = countryReward(dict);
    if (find(dict, "jsonSaveData_2") && !country) return refuse("its second record does not read");
    std::optional<C> record;
    if (const std::string* main = find(dict, "jsonSaveData")) {
        // Read before the country flag is assigned, so a main record that does not read leaves the
        // flag untouched as well.
        record = fromJson(*main);
        if (!record) return refuse("its record does not read");
    }
    if (country) GlobalVars.isCountryRewardGivven = *country;
    if (record) applyImportantRecord(*record);
    return true;
}

// Applies a main record on its own: checked as in the full load and saved at the end, but
// `savesMade` and the country flag stay as they are.
bool SaveDataForCloud::convertJsonTOGameData(std::string_view jsonStr) {
    const std::optional<C> record = applicableMainRecord(jsonStr);
    if (!record) return false;
    applyMainRecord(*record);
    return true;
}

// Differs from `convertJsonTOGameData` in applying only the important part, so the record has to
// read but not to pass `isApplicable`.
bool SaveDataForCloud::convertImportantJSONData(std::string_view jsonStr) {
    const std::optional<C> record = fromJson(jsonStr);
    if (!record) return refuse("its record does not read");
    applyImportantRecord(*record);
    return true;
}

// Overwrites the flag in both directions, so a record without the member sets it to false.
bool SaveDataForCloud::convertJsonTOGameData_2(std::string_view jsonStr) {
    const std::optional<CloudData_2_JsonFormat> record = secondRecordFromJson(jsonStr);
    if (!record) return refuse("its second record does not read");
    GlobalVars.isCountryRewardGivven = record->isCountryRewardGivven;
    return true;
}

std::string SaveDataForCloud::generateSocialMenuUsedBtnsArrStr() {
    return core::join(GlobalVars.socialMenuUsedButtonsArr, kSocialSeparator);
}

// Replaces the list and does not merge: a button used only on this device is forgotten. The main
// record calls it only with a text that is not empty.
void SaveDataForCloud::convertDataTo_socialMenuUsedButtonsArr(std::string_view socialMenuUsedButtonsArrStr) {
    GlobalVars.socialMenuUsedButtonsArr.clear();
    for (const std::string_view piece : core::split(socialMenuUsedButtonsArrStr, kSocialSeparator))
        GlobalVars.socialMenuUsedButtonsArr.emplace_back(piece);
}

void SaveDataForCloud::convertStickersOwnedToList(std::string_view cloudStickersData) {
    // An empty text keeps the stickers owned here; any other replaces the whole list.
    if (!cloudStickersData.empty()) {
        GlobalVars.stickersOwnedList.clear();
        for (const std::string_view piece : core::split(cloudStickersData, kRecordSeparator))
            GlobalVars.stickersOwnedList.emplace_back(piece);
    }
    // Outside the condition, so a list that was kept is padded as well as one just read.
    GlobalVars.padStickers();
}

// Draws each character independently, with repeats allowed; the upper bound is excluded, so the
// size itself serves as the limit. A length of 0 or less gives an empty text, and nothing here
// checks that the result is unique.
std::string PlayfabCreateCustomID::generateCustomID(int length) {
    std::string id;
    for (int count = 0; count < length; ++count)
        id +=
            availableChars[static_cast<std::size_t>(core::random().range(0, static_cast<int>(availableChars.size())))];
    return id;
}

} // namespace state
