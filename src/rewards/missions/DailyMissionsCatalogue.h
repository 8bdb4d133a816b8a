#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The authored daily missions, read from assets/missions/daily.json. A mission is known everywhere by its place in
// the list, which the save stores, so new missions are added at the end and none is ever removed or moved.
namespace rewards::missions {

enum class MissionHardness { Easy, Medium, Hard };
constexpr auto enumNames(MissionHardness) { return std::to_array<std::string_view>({"Easy", "Medium", "Hard"}); }

// Where a mission is meant to be done; shown to nobody and read by no rule.
enum class MissionZone {
    MultiplayerInGame,
    InGame,
    MainMenu,
    WeaponsMenu,
    StoreGoldMenu,
    DiamondsStoreMenu,
    SlotMenu,
    BlackMarketMenu
};
constexpr auto enumNames(MissionZone) {
    return std::to_array<std::string_view>({"MultiplayerInGame", "InGame", "MainMenu", "WeaponsMenu", "StoreGoldMenu",
                                            "DiamondsStoreMenu", "SlotMenu", "BlackMarketMenu"});
}

enum class AttributeForTheMission {
    killTerrorists,
    killCounterTerrorists,
    killEnemies,
    killWithWeapon,
    killWithHeadshot,
    playDeathMatchGame,
    playTeamGame,
    playEasyMode,
    playMediumMode,
    playHardMode,
    playOnMap,
    noDying,
    playAsTerrorist,
    playAsCounterTerrorist,
    winTheGame,
    useGold,
    useDiamonds,
    buySpinsForTheSlotMachine,
    useTheSlotMachine,
    makeCrafting,
    playTheBonusGame,
    buyPurchase,
    watchAds,
    earnGold,
    earnDiamonds,
    earnExperience,
    gameFinished
};
constexpr auto enumNames(AttributeForTheMission) {
    return std::to_array<std::string_view>({"killTerrorists",    "killCounterTerrorists",
                                            "killEnemies",       "killWithWeapon",
                                            "killWithHeadshot",  "playDeathMatchGame",
                                            "playTeamGame",      "playEasyMode",
                                            "playMediumMode",    "playHardMode",
                                            "playOnMap",         "noDying",
                                            "playAsTerrorist",   "playAsCounterTerrorist",
                                            "winTheGame",        "useGold",
                                            "useDiamonds",       "buySpinsForTheSlotMachine",
                                            "useTheSlotMachine", "makeCrafting",
                                            "playTheBonusGame",  "buyPurchase",
                                            "watchAds",          "earnGold",
                                            "earnDiamonds",      "earnExperience",
                                            "gameFinished"});
}

struct MissionAttribute {
    std::string attributeDisplayName;
    AttributeForTheMission attributeType = AttributeForTheMission::gameFinished;
    std::string attributeProperty; // For killWithWeapon: the weapon the kills are made with.
};

struct DailyMissionBaseClass {
    std::string aimOfTheMission; // The text the player reads.
    MissionHardness hardnessOfTheMission = MissionHardness::Easy;
    int valueToCompleteMission = 1;
    MissionZone missionZone = MissionZone::InGame;
    bool finishMissionInOneGame = false;
    std::vector<MissionAttribute> missionAttributes;
    int goldRewardNum = 0;
    int diamondsRewardNum = 0;
    int experienceRewardNum = 0;
};

inline constexpr std::string_view kDailyMissionsFile = "missions/daily.json";

// The missions of a file, in its order. A faulty field is reported with its path; the entry keeps its place, with a
// goal of at least 1 and no negative reward, so that it can neither count as done from the start nor take anything.
std::vector<DailyMissionBaseClass> loadDailyMissionsCatalogue(std::string_view path = kDailyMissionsFile);

} // namespace rewards::missions
