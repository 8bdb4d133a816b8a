/*
 * Sums the stored counters into records and places the player's points within a table that holds
 * the cost of each level. The profile screens call these functions and only display the results.
 * `levelIndex` picks the table entry for a level, and `battlePoints` bounds that index again
 * before reading.
 */
#include "settings/PlayerStats.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <numeric>

namespace settings {

std::string PlayerRecord::ratioText() const {
    if (deaths < 1) return "Flawless";
    // Both counts become floats so that the division keeps its fraction: 7 kills and 2 deaths give
    // 3.5, not 3.
    return core::fixed(static_cast<float>(kills) / static_cast<float>(deaths), 2);
}

float PlayerRecord::ratioFill() const {
    const long long all = kills + deaths;
    // 3 kills and 1 death fill 0.75 of the bar; as many deaths as kills fill half.
    return all > 0 ? static_cast<float>(kills) / static_cast<float>(all) : 0.0f;
}

PlayerRecord PlayerStats::singlePlayer(const state::StatisticsFields& s) {
    // Widening the first counter makes each sum run in 64 bits. The values follow the member order
    // of `PlayerRecord`: kills, deaths, games, headshots.
    return {static_cast<long long>(s.CounterTerroristsKilled.get()) + s.TerroristsKilled.get(),
            static_cast<long long>(s.DeathsAsCounterTerrorist.get()) + s.DeathsAsTerrorist.get(),
            static_cast<long long>(s.DeathMatchGamesPlayed) + s.TeamGamesPlayed, "N/A"};
}

PlayerRecord PlayerStats::online(const state::StatisticsFields& s) {
    return {static_cast<long long>(s.MP_CounterTerroristsKilled.get()) + s.MP_TerroristsKilled.get() +
                s.MP_FFAKilled.get(),
            static_cast<long long>(s.MP_DeathsAsCounterTerrorist.get()) + s.MP_DeathsAsTerrorist.get() +
                s.MP_DeathsAsFFA.get(),
            static_cast<long long>(s.MP_DeathMatchGamesPlayed) + s.MP_DefuseBombGamesPlayed + s.MP_GunGamesPlayed,
            std::to_string(s.MP_KillsWithHeadshot.get())};
}

int PlayerStats::levelIndex(int level, std::size_t length) {
    const int n = static_cast<int>(length);
    // With 5 entries, level 0 gives 1, level 3 gives 3 and level 7 gives 4. The result can lie
    // outside a very short table: length 0 gives -1, and length 1 with level 0 gives 1, so a
    // caller must bound it.
    return level < n ? std::max(level, 1) : n - 1;
}

LevelProgress PlayerStats::battlePoints(const state::Blackboard& vars) {
    const std::vector<int>& table = vars.NextLevelNeededBattlePoints;
    LevelProgress progress;
    progress.level = vars.PlayerCurrentLevel_BattlePointsSystem();
    if (table.empty()) return progress;
    const int k = std::clamp(levelIndex(progress.level, table.size()), 0, static_cast<int>(table.size()) - 1);
    // The entries before the current level are what the player has already spent. With a table of
    // 0, 100, 200, level 2 and 150 points, the sum is 100, `gained` is 50, `needed` is 200 and the
    // bar is at 0.25.
    const auto below = static_cast<std::ptrdiff_t>(std::clamp(progress.level, 0, static_cast<int>(table.size())));
    const long long sum = std::accumulate(table.begin(), table.begin() + below, 0LL);
    progress.needed = table[static_cast<std::size_t>(k)];
    progress.gained = vars.PlayerCurrentBattlePoints() - static_cast<float>(sum);
    // Past the last entry there is no further level to fill towards, so the bar stays full
    // whatever the points are.
    if (progress.level >= static_cast<int>(table.size()))
        progress.fill = 1;
    else if (progress.needed > 0)
        progress.fill = std::clamp(progress.gained / static_cast<float>(progress.needed), 0.0f, 1.0f);
    return progress;
}

std::vector<std::string> PlayerStats::nextLevelRewards(const state::Blackboard& vars, int index) {
    std::vector<std::string> prizes;
    if (index < 0 || index >= static_cast<int>(vars.NextLevelReward.size())) return prizes;
    for (const std::string_view piece : core::split(vars.NextLevelReward[static_cast<std::size_t>(index)], "?"))
        if (!piece.empty()) prizes.emplace_back(piece);
    return prizes;
}

} // namespace settings
