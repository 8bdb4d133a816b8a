/*
 * Reads the daily missions from a data asset into a list in file order. Faulty goals and rewards
 * are reported first and then replaced by harmless values, so a bad number never removes an entry
 * or shifts the ones after it.
 */
#include "rewards/missions/DailyMissionsCatalogue.h"

#include "platform/core/Data.h"

namespace rewards::missions {

std::vector<DailyMissionBaseClass> loadDailyMissionsCatalogue(std::string_view path) {
    const core::Data file = core::Data::loadAsset(path);
    std::vector<DailyMissionBaseClass> missions;
    for (const core::Data& entry : file["missions"].items()) {
        DailyMissionBaseClass mission;
        // Text, hardness and goal are read without a default; zone, the one-game flag and the
        // rewards may be left out and then become InGame, false and 0.
        mission.aimOfTheMission = entry["aim"].as<std::string>();
        mission.hardnessOfTheMission = entry["hardness"].as<MissionHardness>();
        mission.valueToCompleteMission = entry["goal"].as<int>();
        mission.missionZone = entry["zone"].valueOr(MissionZone::InGame);
        mission.finishMissionInOneGame = entry["inOneGame"].valueOr(false);
        for (const core::Data& attribute : entry["attributes"].items())
            mission.missionAttributes.push_back({attribute["name"].valueOr(std::string{}),
                                                 attribute["type"].as<AttributeForTheMission>(),
                                                 attribute["property"].valueOr(std::string{})});
        mission.goldRewardNum = entry["gold"].valueOr(0);
        mission.diamondsRewardNum = entry["diamonds"].valueOr(0);
        mission.experienceRewardNum = entry["experience"].valueOr(0);
        // Reporting comes before the repair below, while the authored value is still there to
        // test: a goal of 0 is reported and becomes 1, and a gold reward of -50 is reported and
        // becomes 0. The goal matters most, as DailyMissionRepresenter divides by it.
        if (mission.valueToCompleteMission < 1) entry["goal"].reject("a goal is at least 1");
        if (mission.goldRewardNum < 0 || mission.diamondsRewardNum < 0 || mission.experienceRewardNum < 0)
            entry.reject("rewards are not negative");
        // An entry keeps its place even when faulty: the save counts missions by place. It is made harmless instead.
        if (mission.valueToCompleteMission < 1) mission.valueToCompleteMission = 1;
        mission.goldRewardNum = std::max(mission.goldRewardNum, 0);
        mission.diamondsRewardNum = std::max(mission.diamondsRewardNum, 0);
        mission.experienceRewardNum = std::max(mission.experienceRewardNum, 0);
        missions.push_back(std::move(mission));
    }
    return missions;
}

} // namespace rewards::missions
