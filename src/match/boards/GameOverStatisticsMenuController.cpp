/*
 * Turns the finished match's roster into the figures on the screen and then into the player's
 * lasting progress. Enabling it starts a routine that waits for the roster, totals the frags and
 * only then fills the screen, since a deathmatch's result is read from those totals. The marks
 * that the match was counted and its gold paid are kept in the roster rather than here, so they
 * hold when the screen is shown again. The level is drawn last, from the points as they stand once
 * the match has been added.
 */
#include "match/boards/GameOverStatisticsMenuController.h"

#include "localization/LocalizationDataDictionary.h"
#include "match/AI_DataClass.h"
#include "match/LevelData.h"
#include "match/boards/FragsMenu.h"
#include "match/boards/MatchExit.h"
#include "match/boards/MatchSettlement.h"
#include "menus/LevelUpPopUpController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Strings.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"

#include <numeric>

namespace match {

namespace {

// A result label's word in the player's language, kept in the result's colour.
std::string inPlayersLanguage(std::string_view label) {
    // Only the word between the opening and the closing colour tag is looked up, so kDefeat yields
    // "Defeated" and both tags go back around its translation. A label without that pair, such as
    // the empty one of an unknown mode or side, comes back unchanged.
    const std::size_t open = label.find('>');
    const std::size_t close = label.rfind("</");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::string{label};
    const std::string_view word = label.substr(open + 1, close - open - 1);
    return fmt::format("{}{}{}", label.substr(0, open + 1),
                       localization::LocalizationDataDictionary::GetLocalizedText(word), label.substr(close));
}

} // namespace

using state::GlobalVars;
using state::PlayerSaveData;

void GameOverStatisticsMenuController::onEnable() { startRoutine(setUp()); }

// Drops the subscription made in showFinishInfo, so a hidden screen opens no popup when the level
// rises later.
void GameOverStatisticsMenuController::onDisable() { GlobalVars.PlayerLeveledUpEvent.unsubscribe(this); }

scene::Routine GameOverStatisticsMenuController::setUp() {
    // The routine rests here until the roster is found; the loop below uses the handle without a
    // check of its own.
    co_await scene::untilFound(LevelDataInst);
    // Reset first, because a second showing would otherwise add the same frags on top of the old
    // sums. The player's own figure stays 0 when no record carries the player's number.
    localPlayerFrags = ctFrags = tFrags = 0;
    for (const auto& record : LevelDataInst->playersList) {
        if (record->ai_Team == 1) ctFrags += record->fragsMade;
        if (record->ai_Team == 2) tFrags += record->fragsMade;
        if (record->ai_ID == GlobalVars.playerID_thisGame) localPlayerFrags = record->fragsMade;
    }
    showFinishInfo();
    chooseMapPlateToShow();
    if (mapNameText) mapNameText->setText(GlobalVars.mapChoosed);
}

void GameOverStatisticsMenuController::chooseMapPlateToShow() {
    if (!mapPlateInst || !mapPlatesSprites) return;
    // Removes the plate of an earlier showing, so that plates do not pile up.
    mapPlateInst->destroyChildren();
    mapPlatesSprites(*mapPlateInst, GlobalVars.mapChoosed);
}

void GameOverStatisticsMenuController::showFinishInfo() {
    if (!LevelDataInst) return;
    LevelData& roster = *LevelDataInst;
    // Subscribed before the points are added below: that step can raise the level, and the popup
    // opens from this event.
    GlobalVars.PlayerLeveledUpEvent.subscribe(this, &GameOverStatisticsMenuController::PlayerLeveledUp);
    if (difficultyTextInst) difficultyTextInst->setText(FragsMenu::difficultyLine(GlobalVars.difficultyChoosed));

    const std::string& side = GlobalVars.teamChoosed;
    const bool team1 = side == "Team1";
    const bool knownSide = team1 || side == "Team2";
    std::string_view result;
    bool won = false;
    if (GlobalVars.gameModeChoosed == "DefaultMatch" && knownSide) {
        // Takes strictly more rounds than the other side: for Team2, T_Wins 8 against CT_Wins 5 is
        // a victory.
        won = (team1 ? roster.CT_Wins : roster.T_Wins) > (team1 ? roster.T_Wins : roster.CT_Wins);
        result = won ? kVictory : kDefeat;
    } else if (GlobalVars.gameModeChoosed == "DeathMatch" && knownSide) {
        const int ours = team1 ? ctFrags : tFrags;
        const int theirs = team1 ? tFrags : ctFrags;
        // A tie counts as won for the sound only: 20 to 20 is labelled a draw and plays the
        // winning sound, 19 to 20 is a defeat with the losing one.
        won = ours >= theirs;
        result = ours > theirs ? kVictory : ours == theirs ? kDraw : kDefeat;
    }
    if (GameTypeLabel) GameTypeLabel->setText(inPlayersLanguage(result));
    if (!result.empty()) play(won ? winGameSound : lostGameSound);
    if (killsMadeThisGameText) killsMadeThisGameText->setText(fmt::format("{}", localPlayerFrags));
    // Kept in a local because the match's counter is reset further down, after these points have
    // gone into the total.
    const float points = GlobalVars.battlePointsEarnedCurrentGame();
    if (battlePointsEarnedText) battlePointsEarnedText->setText(fmt::format("{:.2f}", points));
    if (goldEarnedText)
        if (const AI_DataClass* player = MatchSettlement::playerRecord(roster))
            goldEarnedText->setText(fmt::format("{}", player->goldCoinsWon));

    // A screen shown again (after a focus loss, or the board reopened) must not count the match again.
    if (!roster.matchCounted) {
        // Set before the counting starts. The order below matters: the points are added to the
        // total before the match's counter is reset, and the gold's payment, which saves, follows
        // once the counts have changed.
        roster.matchCounted = true;
        countMatch(roster);
        if (points > 0) GlobalVars.updateAllBattlePointsAndCheckLvlUp(points);
        GlobalVars.resetCurrentBattlePoints();
        PlayerSaveData.gameHasFinished();
    }
    // The road of a match reaches this screen and not the final board, so the gold is paid here; once per match.
    MatchSettlement::payGold(roster);
    // Runs after the points were added, so the level and the bar show the new standing.
    showLevel();
}

// Sorts the match into the tallies by exact strings and numbers; a difficulty outside 1 to 3 or an
// unknown side or mode adds nothing to its tally. A team game is won by the same strict comparison
// of rounds as the result label uses, while a deathmatch is counted as played only.
void GameOverStatisticsMenuController::countMatch(const LevelData& roster) {
    GlobalVars.doubleInGameMoney = false;
    GlobalVars.trippleSinglePlayerExperience = false;
    switch (GlobalVars.difficultyChoosed) {
    case 1: ++PlayerSaveData.GamesPlayedEasyMode; break;
    case 2: ++PlayerSaveData.GamesPlayedMediumMode; break;
    case 3: ++PlayerSaveData.GamesPlayedHardMode; break;
    default: break;
    }
    if (GlobalVars.teamChoosed == "Team1") ++PlayerSaveData.GamesPlayedAsCounterTerrorist;
    if (GlobalVars.teamChoosed == "Team2") ++PlayerSaveData.GamesPlayedAsTerrorist;
    if (GlobalVars.gameModeChoosed == "DefaultMatch") {
        ++PlayerSaveData.TeamGamesPlayed;
        const bool team1 = GlobalVars.teamChoosed == "Team1";
        if ((team1 || GlobalVars.teamChoosed == "Team2") &&
            (team1 ? roster.CT_Wins > roster.T_Wins : roster.T_Wins > roster.CT_Wins))
            PlayerSaveData.TeamGamesWon = PlayerSaveData.TeamGamesWon + 1;
    } else if (GlobalVars.gameModeChoosed == "DeathMatch") {
        ++PlayerSaveData.DeathMatchGamesPlayed;
    }
}

void GameOverStatisticsMenuController::showLevel() {
    const int level = GlobalVars.PlayerCurrentLevel_BattlePointsSystem();
    if (playerLevelNum) playerLevelNum->setText(fmt::format("{}", level));
    const auto& needed = GlobalVars.NextLevelNeededBattlePoints;
    const int count = static_cast<int>(needed.size());
    // Without a table there is no step to measure, so only the level number is shown.
    if (count == 0) return;
    // Levels up to 1 read entry 1, and higher ones stop at the table's last entry.
    const int lvl = level <= 1 ? 1 : level >= count ? count - 1 : level;
    const int usedUpTo = std::min(level, count);
    const float used = static_cast<float>(std::accumulate(needed.begin(), needed.begin() + usedUpTo, 0));
    const float progress = GlobalVars.PlayerCurrentBattlePoints() - used;
    const int next = needed[static_cast<std::size_t>(lvl)];
    if (experienceToNextLvlText) experienceToNextLvlText->setText(fmt::format("{:.2f} / {}", progress, next));
    // A step that costs nothing would mean dividing by zero, so the bar is then left as it was.
    if (playerExperienceFillBar && next > 0)
        playerExperienceFillBar->setFillAmount(progress / static_cast<float>(next));
    // At the top level there is no next level, and so nothing to show.
    if (level >= count) {
        if (nextLevelRewardsHolder) nextLevelRewardsHolder->destroyChildren();
        return;
    }
    showNextLevelRewards(lvl);
}

void GameOverStatisticsMenuController::showNextLevelRewards(int lvl) {
    if (!nextLevelRewardsHolder) return;
    // Cleared before the range check, so a level without an entry leaves the holder empty instead
    // of showing old rewards.
    nextLevelRewardsHolder->destroyChildren();
    const auto& rewards = GlobalVars.NextLevelReward;
    if (lvl < 0 || lvl >= static_cast<int>(rewards.size())) return;
    const std::string& reward = rewards[static_cast<std::size_t>(lvl)];
    // One entry can name several prizes: "CommonCase?SpecialKey" makes two pictures. Empty pieces,
    // as from a trailing question mark, are skipped.
    for (const std::string_view prize : core::split(reward, "?"))
        if (!prize.empty()) showPrize(prize);
}

void GameOverStatisticsMenuController::showPrize(std::string_view prizeName) {
    if (nextLevelRewardsHolder && rewardImage) rewardImage(*nextLevelRewardsHolder, prizeName);
}

void GameOverStatisticsMenuController::PlayerLeveledUp() {
    auto* popup = world().instantiate<menus::LevelUpPopUpController>(world().templateAt(levelUpPopUpPrefab));
    if (popup) popup->StartMe(GlobalVars.PlayerCurrentLevel_BattlePointsSystem());
}

void GameOverStatisticsMenuController::play(const std::string& recipe) {
    if (auto* source = object().get<audio::AudioSource>()) source->playOneShot(recipe);
}

void GameOverStatisticsMenuController::goToMainMenuCalled() { MatchExit::toMainMenu(); }

} // namespace match
