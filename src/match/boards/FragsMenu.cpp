#include "match/boards/FragsMenu.h"

#include "localization/LocalizationDataDictionary.h"
#include "match/LevelData.h"
#include "match/boards/MatchSettlement.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GlobalVars.h"

namespace match {

using state::GlobalVars;

std::string FragsMenu::difficultyLine(int difficulty) {
    switch (difficulty) {
    case 1: return "Difficulty: Easy";
    case 2: return "Difficulty: Medium";
    case 3: return "Difficulty: Hard";
    default: return "";
    }
}

void FragsMenu::onCreate() {
    if (RootUI_Inst)
        RootUI_Inst->fragsMenuWhenGameIsOver.subscribe(this, [this](scene::Object& menu) {
            if (menu.isAtOrBelow(object()) || object().isAtOrBelow(menu)) fragsMenuWhenGameIsOver();
        });
}

// Filled as it opens, each row already at its rank: a board opened after the frame's updates, as the one at the
// match's end is, never shows a frame of empty rows, and no row glides to its place as the board appears. Only a
// change of rank while the board is open glides.
void FragsMenu::onEnable() {
    setUp();
    refresh(ScoreRows::kSettled);
}

void FragsMenu::setUp() {
    if (!LevelDataComponentInst) {
        scene::Object* holder = world().findByName("LevelData");
        LevelDataComponentInst = holder ? holder->get<LevelData>() : nullptr;
    }
    if (!LevelDataComponentInst) return;
    const LevelData& roster = *LevelDataComponentInst;
    if (setUpOnce_ && roster.playersList.size() == setUpFor_) return;
    setUpOnce_ = true;
    setUpFor_ = roster.playersList.size();
    if (mapNameText) mapNameText->setText(localization::formatLocalized("MAP: {}", GlobalVars.mapChoosed));
    CT_Number = T_Number = 0;
    for (const auto& record : roster.playersList)
        ++(record->ai_Team == 1 ? CT_Number : T_Number);
    core::logInfo("{} {}", CT_Number, T_Number);
    ScoreRows::setUp(CT_FragsHolders, CT_Number, CT_FragsHoldersPositions);
    ScoreRows::setUp(T_FragsHolders, T_Number, T_FragsHoldersPositions);
    const bool deathMatch = GlobalVars.gameModeChoosed == "DeathMatch";
    if (RoundsHolderInst) RoundsHolderInst->setActive(!deathMatch);
    if (TimeHolderInst) TimeHolderInst->setActive(deathMatch);
    if (const std::string line = difficultyLine(GlobalVars.difficultyChoosed); !line.empty() && difficultyTextInst)
        difficultyTextInst->setText(line);

    // Only the local player's row stands out; the others keep their side's look.
    for (std::size_t i = 0; i < roster.playersList.size(); ++i) {
        const AI_DataClass& record = *roster.playersList[i];
        const bool team1 = record.ai_Team == 1;
        auto& rows = team1 ? CT_FragsHolders : T_FragsHolders;
        const std::size_t row = team1 ? i : i - static_cast<std::size_t>(CT_Number);
        if (row >= rows.size() || !rows[row].background) continue;
        const bool local = record.ai_ID == GlobalVars.playerID_thisGame;
        rows[row].background->setColor(local ? localPlayerColor : team1 ? CT_Sprite : T_Sprite);
    }
}

void FragsMenu::onUpdate() {
    setUp();
    // Menus run while time is stopped too, so the rows glide in real time.
    refresh(time().realDelta());
}

void FragsMenu::refresh(float glideSeconds) {
    scene::Object* holder = world().findByName("LevelData");
    const LevelData* roster = holder ? holder->get<LevelData>() : nullptr;
    if (!roster) return;
    if (CT_RoundsWonText) CT_RoundsWonText->setText(fmt::format("{}", roster->CT_Wins));
    if (T_RoundsWonText) T_RoundsWonText->setText(fmt::format("{}", roster->T_Wins));
    std::vector<AI_DataClass*> team1;
    std::vector<AI_DataClass*> team2;
    for (const auto& record : roster->playersList)
        (record->ai_Team == 1 ? team1 : team2).push_back(record.get());
    std::vector<AI_DataClass*> ranked1;
    std::vector<AI_DataClass*> ranked2;
    MatchSettlement::splitAndRank(*roster, ranked1, ranked2);
    ScoreRows::refresh(CT_FragsHolders, CT_FragsHoldersPositions, team1, ranked1, glideSeconds);
    ScoreRows::refresh(T_FragsHolders, T_FragsHoldersPositions, team2, ranked2, glideSeconds);
}

void FragsMenu::fragsMenuWhenGameIsOver() {
    GlobalVars.SaveGameData();
    isFragsMenuWhenGameIsOver = true;
    if (pressToContinueObj) pressToContinueObj->setActive(true);
}

void FragsMenu::closeFragsMenu() {
    if (!RootUI_Inst) return;
    // After the match there is no game to go back to: the board always leads on to the statistics.
    if (isFragsMenuWhenGameIsOver || RootUI_Inst->gameHasEnded) {
        if (pressToContinueObj) pressToContinueObj->setActive(false);
        isFragsMenuWhenGameIsOver = false;
        RootUI_Inst->OpenGameOverStatisticsMenu();
        return;
    }
    RootUI_Inst->OpenInGameMenu();
}

} // namespace match
