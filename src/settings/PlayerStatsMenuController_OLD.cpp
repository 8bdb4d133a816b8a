/*
 * Builds the statistics popup in two parts that are refreshed differently. The experience level is
 * worked out again at each enabling, while the rows are made at the first one only. For the rows,
 * the saved counters go through `n` into a `Fights`, `fightRows` turns that into the shared
 * opening rows, and the online and single-player lists append their own game counts. `makeRow`
 * then puts each finished text under its holder.
 */
#include "settings/PlayerStatsMenuController_OLD.h"

#include "localization/LocalizationDataDictionary.h"
#include "platform/core/NumberText.h"
#include "settings/PlayerStats.h"

#include <fmt/format.h>

#include <optional>

namespace settings {

namespace {

constexpr std::string_view kRed = "<color=#ff4a4a>", kBlue = "<color=#4a9bff>", kWhite = "<color=#ffffff>",
                           kGreen = "<color=#6cff4a>", kPink = "<color=#ff4a7d>", kCyan = "<color=#4ae3ff>",
                           kYellow = "<color=#fff04a>";

// One row in its colour: `pattern` is a key of the localization table with one placeholder for the value, so each
// language places the number where its wording needs it.
std::string row(std::string_view colour, std::string_view pattern, std::string_view value) {
    // Each row closes its own colour tag, so a row can be shown alone without its colour running
    // into the next.
    return std::string{colour} + localization::formatLocalized(pattern, value) + "</color>";
}

std::string row(std::string_view colour, std::string_view pattern, long long value) {
    // Numbers are turned into grouped text and passed to the text overload above. The temporary
    // string lives until that call returns, so the view of it stays valid.
    return row(colour, pattern, core::grouped(value));
}

template <class T>
long long n(const T& value) {
    // Some counters are wrapped and read through `get()`, others are plain numbers. The choice is
    // made at compile time, so one call form serves both and a counter can change kind without
    // touching the rows.
    if constexpr (requires { value.get(); })
        return value.get();
    else
        return value;
}

// The kills and deaths of one kind of play by side, their totals and their ratio; the online list also counts the
// kills with a headshot.
struct Fights {
    // The designated initializers below must name these members in this order, so moving a member
    // means moving it there too.
    long long terroristsKilled;
    long long counterTerroristsKilled;
    std::optional<long long> killsWithHeadshot;
    long long deathsAsTerrorist;
    long long deathsAsCounterTerrorist;
};

std::vector<std::string> fightRows(const Fights& f) {
    // Totals are derived from the two sides rather than stored, so they agree with the rows shown
    // beside them: 12 and 30 kills give a total of 42.
    const long long kills = f.counterTerroristsKilled + f.terroristsKilled;
    const long long deaths = f.deathsAsCounterTerrorist + f.deathsAsTerrorist;
    std::vector<std::string> rows{row(kRed, "Terrorists Killed: {}", f.terroristsKilled),
                                  row(kBlue, "Counter Terrorists Killed: {}", f.counterTerroristsKilled),
                                  row(kWhite, "Total Kills: {}", kills)};
    // The row exists only if a count was supplied. A count of 0 still gives a row; an absent one
    // gives none.
    if (f.killsWithHeadshot) rows.push_back(row(kWhite, "Kills With Headshot: {}", *f.killsWithHeadshot));
    rows.push_back(row(kRed, "Deaths as Terrorist: {}", f.deathsAsTerrorist));
    rows.push_back(row(kBlue, "Deaths as Counter Terrorist: {}", f.deathsAsCounterTerrorist));
    rows.push_back(row(kWhite, "Total Deaths: {}", deaths));
    // The ratio uses the same totals as the rows above it.
    rows.push_back(PlayerStatsMenuController_OLD::ratioRow(kills, deaths));
    return rows;
}

} // namespace

std::string PlayerStatsMenuController_OLD::ratioRow(long long kills, long long deaths) {
    // Below one death there is nothing to divide by, so a word takes the number's place. It is
    // looked up in the localization table before it goes into the row's pattern, so word and
    // sentence are both translated. 9 kills and 4 deaths give 2.25 as the value.
    return row(kYellow, "Kills/Deaths Ratio: {}",
               deaths < 1 ? std::string{localization::LocalizationDataDictionary::GetLocalizedText("Flawless")}
                          : core::shortest(static_cast<float>(kills) / static_cast<float>(deaths)));
}

std::vector<std::string> PlayerStatsMenuController_OLD::onlineRows(const state::StatisticsFields& s) {
    std::vector<std::string> rows = fightRows({.terroristsKilled = n(s.MP_TerroristsKilled),
                                               .counterTerroristsKilled = n(s.MP_CounterTerroristsKilled),
                                               .killsWithHeadshot = n(s.MP_KillsWithHeadshot),
                                               .deathsAsTerrorist = n(s.MP_DeathsAsTerrorist),
                                               .deathsAsCounterTerrorist = n(s.MP_DeathsAsCounterTerrorist)});
    // Defeats have no counter of their own here: they are the games played less those won and
    // drawn. 10 played, 4 won and 1 drawn show 5 defeated.
    rows.insert(rows.end(), {row(kGreen, "DeathMatch Games Finished: {}", s.MP_DeathMatchGamesPlayed),
                             row(kGreen, "DeathMatch Games Won: {}", n(s.MP_DeathMatchGamesWon)),
                             row(kGreen, "DeathMatch Games Draw: {}", n(s.MP_DeathMatchGamesDraw)),
                             row(kPink, "DeathMatch Games Defeated: {}",
                                 static_cast<long long>(s.MP_DeathMatchGamesPlayed) - n(s.MP_DeathMatchGamesWon) -
                                     n(s.MP_DeathMatchGamesDraw)),
                             row(kRed, "Games Finished as Terrorist: {}", s.MP_GamesPlayedAsTerrorist),
                             row(kBlue, "Games Finished as Counter Terrorist: {}", s.MP_GamesPlayedAsCounterTerrorist),
                             row(kWhite, "Total Games Finished: {}", s.MP_DeathMatchGamesPlayed)});
    return rows;
}

std::vector<std::string> PlayerStatsMenuController_OLD::singlePlayerRows(const state::StatisticsFields& s) {
    // `killsWithHeadshot` is left out and so stays empty, which drops the headshot row from this
    // list.
    std::vector<std::string> rows = fightRows({.terroristsKilled = n(s.TerroristsKilled),
                                               .counterTerroristsKilled = n(s.CounterTerroristsKilled),
                                               .deathsAsTerrorist = n(s.DeathsAsTerrorist),
                                               .deathsAsCounterTerrorist = n(s.DeathsAsCounterTerrorist)});
    // Team defeats are the team games played less those won, so 5 played and 2 won show 3. The
    // closing total adds deathmatch and team games.
    rows.insert(
        rows.end(),
        {row(kGreen, "DeathMatch Games Finished: {}", s.DeathMatchGamesPlayed),
         row(kGreen, "Team Games Finished: {}", s.TeamGamesPlayed), row(kCyan, "Team Games Won: {}", n(s.TeamGamesWon)),
         row(kPink, "Team Games Defeated: {}", static_cast<long long>(s.TeamGamesPlayed) - n(s.TeamGamesWon)),
         row(kRed, "Games Finished as Terrorist: {}", s.GamesPlayedAsTerrorist),
         row(kBlue, "Games Finished as Counter Terrorist: {}", s.GamesPlayedAsCounterTerrorist),
         row(kGreen, "Games Finished on Easy: {}", s.GamesPlayedEasyMode),
         row(kGreen, "Games Finished on Medium: {}", s.GamesPlayedMediumMode),
         row(kGreen, "Games Finished on Hard: {}", s.GamesPlayedHardMode),
         row(kWhite, "Total Games Finished: {}", static_cast<long long>(s.DeathMatchGamesPlayed) + s.TeamGamesPlayed)});
    return rows;
}

PlayerStatsMenuController_OLD::Experience PlayerStatsMenuController_OLD::experience(const state::Blackboard& vars) {
    const std::vector<int>& needed = vars.NextLevelNeededExperience;
    Experience shown;
    // The bar needs this level's and the previous level's totals.
    if (needed.size() < 2) return shown;
    // With at least two entries the index is never below 1 and never past the end, so both `k` and
    // `k - 1` can be read.
    const auto k = static_cast<std::size_t>(PlayerStats::levelIndex(vars.PlayerCurrentLevel, needed.size()));
    // The table holds running totals, unlike the battle-point table, whose entries are costs per
    // level. With 0, 100, 250, level 2 and 160 experience, `into` is 60, `span` is 150 and the bar
    // is at 0.4.
    const long long into = static_cast<long long>(vars.PlayerCurrentExperience.get()) - needed[k - 1];
    const long long span = static_cast<long long>(needed[k]) - needed[k - 1];
    shown.text = localization::formatLocalized("Experience: {} / {}", core::grouped(into), core::grouped(span));
    // Only the bar is limited to 0..1; the text keeps the real numbers. In the same table, 400
    // experience reads 300 / 150 with a full bar. Two equal totals make a span of 0, which leaves
    // the bar empty instead of dividing by it.
    shown.fill = span > 0 ? std::clamp(static_cast<float>(into) / static_cast<float>(span), 0.0f, 1.0f) : 0.0f;
    // The prize tables have lengths of their own, so each is checked separately; a prize without
    // an entry stays 0.
    if (k < vars.NextLevelGoldPrize.size()) shown.gold = vars.NextLevelGoldPrize[k];
    if (k < vars.NextLevelDiamondsPrize.size()) shown.diamonds = vars.NextLevelDiamondsPrize[k];
    return shown;
}

void PlayerStatsMenuController_OLD::onEnable() {
    const Experience shown = experience(state::GlobalVars);
    if (playerLevelNum) playerLevelNum->setText(std::to_string(state::GlobalVars.PlayerCurrentLevel));
    if (experienceToNextLvlText) experienceToNextLvlText->setText(shown.text);
    if (playerExperienceFillBar) playerExperienceFillBar->setFillAmount(shown.fill);
    if (goldRewardAmmountText) goldRewardAmmountText->setText(core::grouped(shown.gold));
    if (diamondsRewardAmmountText) diamondsRewardAmmountText->setText(core::grouped(shown.diamonds));
    // The flag is set whether or not any rows are made, so `makeRow` and the holders must be in
    // place before the first enabling; later ones do not try again.
    if (!statsGenerated) {
        statsGenerated = true;
        populatePlayerStats();
    }
}

// Rows are added without removing earlier ones, so a second direct call would list everything
// twice. A missing holder skips only its own list.
void PlayerStatsMenuController_OLD::populatePlayerStats() {
    if (!makeRow) return;
    if (MultiPlayerStatsHolder)
        for (const std::string& text : onlineRows(state::PlayerSaveData))
            makeRow(*MultiPlayerStatsHolder, text);
    if (PlayerStatsHolder)
        for (const std::string& text : singlePlayerRows(state::PlayerSaveData))
            makeRow(*PlayerStatsHolder, text);
}

} // namespace settings
