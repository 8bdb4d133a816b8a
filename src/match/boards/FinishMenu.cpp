/*
 * Shows the final scoreboard for showSeconds, then settles the match and returns to the main menu.
 * Enabling the menu starts a routine that waits for the player's hub and the level data, builds
 * the rows and schedules EndTheGame(). Until that routine sets setUp_, onUpdate() does nothing;
 * afterwards it refreshes scores and ranking from the live roster.
 */
#include "match/boards/FinishMenu.h"

#include "localization/LocalizationDataDictionary.h"
#include "match/LevelData.h"
#include "match/boards/MatchExit.h"
#include "match/boards/MatchSettlement.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"

namespace match {

using state::GlobalVars;

// The menu may be enabled again; a second routine would build the rows anew and schedule
// EndTheGame() twice.
void FinishMenu::onEnable() {
    if (started_) return;
    started_ = true;
    startRoutine(setUp());
}

scene::Routine FinishMenu::setUp() {
    core::Handle<first_person::PlayerEventHub> hub;
    co_await scene::untilFound(hub);
    co_await scene::untilFound(LevelDataComponentInst);
    if (mapNameText) mapNameText->setText(localization::formatLocalized("MAP: {}", GlobalVars.mapChoosed));
    int team1 = 0;
    int team2 = 0;
    // Team 1 goes to the CT rows and any other value to the T rows. onUpdate() splits the roster
    // the same way, so the two must change together.
    for (const auto& record : LevelDataComponentInst->playersList)
        ++(record->ai_Team == 1 ? team1 : team2);
    ScoreRows::setUp(CT_FragsHolders, team1, CT_FragsHoldersPositions);
    ScoreRows::setUp(T_FragsHolders, team2, T_FragsHoldersPositions);
    const bool deathMatch = GlobalVars.gameModeChoosed == "DeathMatch";
    if (GlobalVars.gameModeChoosed == "DefaultMatch") {
        // Only the loser's label is switched off: 5 T_Wins against 8 CT_Wins hides T_WonText.
        const bool team1Won = LevelDataComponentInst->T_Wins < LevelDataComponentInst->CT_Wins;
        if (auto& loser = team1Won ? T_WonText : CT_WonText) loser->object().setActive(false);
    } else {
        // Outside the default match no side is named, and the CT label carries the message that
        // time has ended.
        if (T_WonText) T_WonText->object().setActive(false);
        if (CT_WonText) CT_WonText->setText(kTimeHasEnded);
    }
    if (RoundsHolderInst) RoundsHolderInst->setActive(!deathMatch);
    if (TimeHolderInst) TimeHolderInst->setActive(deathMatch);
    // Set only after the rows exist, since onUpdate() refreshes them from then on.
    setUp_ = true;
    callAfter("EndTheGame", showSeconds, &FinishMenu::EndTheGame);
}

void FinishMenu::onUpdate() {
    if (!setUp_ || !LevelDataComponentInst) return;
    const LevelData& roster = *LevelDataComponentInst;
    if (CT_RoundsWonText) CT_RoundsWonText->setText(fmt::format("{}", roster.CT_Wins));
    if (T_RoundsWonText) T_RoundsWonText->setText(fmt::format("{}", roster.T_Wins));
    // The lists borrow the roster's records and are rebuilt on each update, so no pointer outlives
    // the call.
    std::vector<AI_DataClass*> team1;
    std::vector<AI_DataClass*> team2;
    for (const auto& record : roster.playersList)
        (record->ai_Team == 1 ? team1 : team2).push_back(record.get());
    std::vector<AI_DataClass*> ranked1;
    std::vector<AI_DataClass*> ranked2;
    MatchSettlement::splitAndRank(roster, ranked1, ranked2);
    ScoreRows::refresh(CT_FragsHolders, CT_FragsHoldersPositions, team1, ranked1, time().realDelta());
    ScoreRows::refresh(T_FragsHolders, T_FragsHoldersPositions, team2, ranked2, time().realDelta());
}

// Gold is paid before leaving, while the level data is still at hand; if it is already gone, the
// payment is skipped but the exit still happens.
void FinishMenu::EndTheGame() {
    if (LevelDataComponentInst) MatchSettlement::payGold(*LevelDataComponentInst);
    MatchExit::toMainMenu();
}

} // namespace match
