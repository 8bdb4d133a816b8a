#pragma once

#include "platform/core/Random.h"
#include "rewards/missions/DailyMissionsCatalogue.h"
#include "state/PlayerSaveData.h"

#include <optional>
#include <vector>

// The rules of the daily missions as plain functions over the catalogue and the saved entries
// (`state::DailyMissionEntry`: x the mission's place in the catalogue, y the progress, z 1 once collected; entry i is
// row i). The panel, the rows and the observers call these; nothing here touches a screen or the save.
namespace rewards::missions {

using state::DailyMissionEntry;
using Catalogue = std::vector<DailyMissionBaseClass>;

enum class MissionState { InProgress, Completed, Collected };

// The mission an entry names, or null where x is no place of the catalogue.
const DailyMissionBaseClass* missionOf(const DailyMissionEntry& entry, const Catalogue& catalogue);

// How a row shows an entry that names a mission: progress below the goal, collected, or ready to collect.
MissionState rowStateOf(const DailyMissionEntry& entry, const DailyMissionBaseClass& mission);

// Completed and not collected as the refresh and the badge test it: progress exactly at the goal (progress stops at
// the goal when it gets there) and nothing collected.
bool isCompletedAndNotCollected(const DailyMissionEntry& entry, const Catalogue& catalogue);

// An entry that this game could have written: a whole place of the catalogue, a whole progress from 0 to the goal,
// and z 0 or 1 (1 only at the goal).
bool isSoundEntry(const DailyMissionEntry& entry, const Catalogue& catalogue);

// Puts a stored list right before anything reads it: an unsound entry, or one that repeats another's mission, is
// drawn anew; entries past the rows are dropped; a list shorter than the rows is filled with new missions. An empty
// list stays empty, for the daily draw to fill. True when anything changed.
bool mendEntries(std::vector<DailyMissionEntry>& entries, const Catalogue& catalogue, std::size_t rows,
                 core::Random& random);

// The places of the missions that no entry shows, in catalogue order.
std::vector<int> missionsNotShown(const std::vector<DailyMissionEntry>& entries, const Catalogue& catalogue);

// The daily draw: each row whose mission is completed and not collected keeps it; every other row gets a new
// mission, none repeated within the set nor taken from a kept row. Rows are appended to an empty list. Returns the
// rows drawn, in order.
std::vector<std::size_t> drawDailySet(std::vector<DailyMissionEntry>& entries, const Catalogue& catalogue,
                                      std::size_t rows, core::Random& random);

// The re-roll of one row: a mission that no row shows, progress 0. Nothing when there is none to draw, so the
// caller charges nothing.
std::optional<int> drawReplacement(std::vector<DailyMissionEntry>& entries, std::size_t row, const Catalogue& catalogue,
                                   core::Random& random);

// The diamonds the next draw costs after `generated` draws of this period: free for the first `freeDraws`, then
// `step` to the power of the paid draw's number, at most the largest int.
int priceOfDraw(int generated, int freeDraws, int step);

} // namespace rewards::missions
