// The round logic of the spawn manager: counting the sides every frame, the end of a round and its pay, the next
// round's freeze and bots, and the end of a deathmatch.
#include "match/AI_DataClass_Component.h"
#include "match/FragsGUI.h"
#include "match/LevelData.h"
#include "match/rounds/CleanUpAfterDeath_modified.h"
#include "match/rounds/FreezeTimeMenuController.h"
#include "match/spawn/GenericSpawnManager_modified.h"
#include "match/spawn/PlayerSeat.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/audio/AudioSource.h"
#include "platform/bots/BotBrain.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"

#include <cmath>

namespace match {
namespace {

using state::GlobalVars;

bool isRoundGame() { return GlobalVars.gameModeChoosed == "DefaultMatch"; }

} // namespace

// Recounts both sides from their tags each frame, then drives the round as a two-state machine:
// while _roundHasEnded is false it looks for an empty side, and while it is true it waits out the
// pause before the next round.
void GenericSpawnManager_modified::onUpdate() {
    if (!spawnersFound) return;
    for (const int team : {1, 2}) {
        Side& counted = side(team);
        counted.currentAI_Amount = liveCount(team);
        // Icons are refreshed only on a change, and not after the round's end, when endRound
        // removes the survivors and the falling count would look like deaths.
        if (counted.currentAI_Amount != counted.lastAI_Amount && !_roundHasEnded) {
            counted.lastAI_Amount = counted.currentAI_Amount;
            showIcons(counted, counted.currentAI_Amount);
        }
    }
    if (!isRoundGame()) return;
    const float now = time().now();
    if (!_roundHasEnded) {
        if (secondsForBuyTime - (now - startTimerWhenRoundStartedTime) <= 0 && BuyMenuButtonInst &&
            BuyMenuButtonInst->isActiveSelf())
            BuyMenuButtonInst->setActive(false);
        // Both ends run when both sides fall in the same frame: each side wins the round and everyone is paid twice.
        const bool team1Out = team1.currentAI_Amount == 0;
        const bool team2Out = team2.currentAI_Amount == 0;
        if (team1Out) endRound(1);
        if (team2Out) endRound(2);
        return;
    }
    // The pause runs from startTimerTime: with 5 s, 4.5 s elapsed rounds up to 1 and waits, and 5
    // s gives 0 and goes on. newRoundBegun_ is needed because _roundHasEnded stays true through
    // the whole freeze, which would otherwise restart every frame.
    if (!gameHasEnded_ && !newRoundBegun_ && std::ceil(secondsForNewRound - (now - startTimerTime)) <= 0)
        beginNewRound();
}

// Files the surviving winners' records for the next round and removes their bodies, then starts
// the pause and hands over to roundHasBeenLost for score and pay. Tagged objects without a
// CleanUpAfterDeath_modified are neither filed nor removed.
void GenericSpawnManager_modified::endRound(int teamLost) {
    core::logInfo("Team {} has lost the round", teamLost);
    const int winners = teamLost == 1 ? 2 : 1;
    Side& winning = side(winners);
    for (scene::Object* survivor : world().findAllWithTag(tagOf(winners))) {
        auto* cleanUp = survivor->get<CleanUpAfterDeath_modified>();
        if (!cleanUp) continue;
        if (auto* record = survivor->get<AI_DataClass_Component>()) {
            // The record is filed before RemoveBody is called, while the component that leads to
            // it can still be read. The list shares ownership, so the record does not depend on
            // the body.
            winning.dead_aiData.push_back(record->ai_Data);
            core::logInfo("{}", record->ai_Data->ai_Name);
        }
        cleanUp->RemoveBody();
    }
    _roundHasEnded = true;
    newRoundBegun_ = false;
    startTimerTime = time().now();
    roundHasBeenLost(teamLost);
}

void GenericSpawnManager_modified::roundHasBeenLost(int teamLost) {
    zr_VexaMobileDemo* menus = switcher();
    if (LevelData_inst) {
        // The win goes to the side opposite the loser. Without LevelData there is no score, sound
        // or pay, and only the banner appears.
        int& wins = teamLost == 1 ? LevelData_inst->T_Wins : LevelData_inst->CT_Wins;
        PlaySound(teamLost == 1 ? "T_Win" : "CT_Win");
        ++wins;
        if (wins >= GlobalVars.roundsToWin) {
            // Keeps onUpdate from beginning another round. The code below still runs, so the
            // deciding round shows its banner and is paid like the others.
            gameHasEnded_ = true;
            if (menus) menus->OpenFinishMenu();
        }
    }
    if (menus) {
        const auto& banner = teamLost == 1 ? menus->TerroristsWinLabel : menus->CounterTerroristsWinLabel;
        if (banner) banner->setActive(true);
    }
    if (!LevelData_inst) return;
    for (const auto& record : LevelData_inst->playersList)
        record->addMoney(record->ai_Team == teamLost ? InGame_MoneyTypes::RoundLost : InGame_MoneyTypes::RoundWon);
}

void GenericSpawnManager_modified::beginNewRound() {
    newRoundBegun_ = true;
    startTimerTime = 0;
    // The side's tag must be back on the player before counting resumes, since liveCount sees tags
    // and not health.
    if (playerInst) playerInst->setTag(GlobalVars.teamChoosed);
    if (auto* seat = playerInst ? playerInst->get<PlayerSeat>() : nullptr) {
        // A dead player gets the full reset; a survivor is only moved and so keeps health and
        // weapons for the next round.
        if (seat->CurrentHealth() <= 0)
            seat->PickSpawnPointImmediately();
        else
            seat->PickSpawnPointWithoutReset();
    }
    if (FreezeTimeMenuController_Inst) FreezeTimeMenuController_Inst->startFreezeTime();
    if (BuyMenuButtonInst) BuyMenuButtonInst->setActive(true);
    startTimerWhenRoundStartedTime = time().now();
}

// spawnersFound tells the first round from later ones: startBots creates new records and sets the
// flag, and after that the waiting records are reused.
void GenericSpawnManager_modified::buyTimeEnded() {
    if (spawnersFound)
        spawnBotsForNewRound();
    else
        startBots();
}

void GenericSpawnManager_modified::spawnBotsForNewRound() {
    if (FragsGUI* feed = RootUI_inst ? RootUI_inst->get<FragsGUI>() : nullptr) feed->fragsArray.clear();
    // Opens the spawning window. If it stayed closed, spawnBot would append each record to
    // dead_aiData, the list being walked below, instead of placing a bot.
    spawnBotsBeforeRound = true;
    // The player's seat is always kept: the bots fill the side's size less the player, whether or not the player
    // is counted alive at this moment.
    for (const int team : {1, 2}) {
        Side& spawns = side(team);
        const int present = playerIsOn(team) ? 1 : 0;
        core::logInfo("current_Team_{}_Amount {}", team, present);
        core::logInfo("maxAI_Team_{} {}", team, spawns.maxAI);
        // With a size of 6 and the player on this side, 5 bots are wanted; if only 4 records are
        // waiting, 4 are spawned. A size of 0 gives 0 rather than -1.
        const int missing = std::max(0, spawns.maxAI - present);
        for (int index = 0; index < missing && index < static_cast<int>(spawns.dead_aiData.size()); ++index)
            spawnBot(team, spawns.dead_aiData[static_cast<std::size_t>(index)]);
        // Each round's records are filed anew, so the list never grows past a side's bots.
        spawns.dead_aiData.erase(
            spawns.dead_aiData.begin(),
            spawns.dead_aiData.begin() +
                std::min<std::ptrdiff_t>(missing, static_cast<std::ptrdiff_t>(spawns.dead_aiData.size())));
        core::logInfo("All bots spawned team {}", team);
    }
    core::logInfo("StartGame");
    if (DroppedWeaponsHolder) DroppedWeaponsHolder->destroyChildren();
    spawnBotsBeforeRound = false;
    // Resumes the check for an empty side. onUpdate recounts the tags before judging, so it sees
    // the new bots and not the counts left from the last round.
    _roundHasEnded = false;
}

void GenericSpawnManager_modified::DeathMatchIsOver() {
    // Set before the bots are destroyed, so spawnBot refuses any replacement requested for them.
    gameHasEnded_ = true;
    for (const int team : {1, 2})
        for (scene::Object* bot : world().findAllWithTag(tagOf(team)))
            if (bot->get<bots::BotBrain>()) bot->destroy();
    if (zr_VexaMobileDemo* menus = switcher(); menus && menus->TimeHasEndedLabel)
        menus->TimeHasEndedLabel->setActive(true);
    PlaySound("TimeOver");
}

void GenericSpawnManager_modified::PlaySound(std::string_view typeOfSound) {
    const std::string* clip = typeOfSound == "CT_Win"     ? &CT_Win_Sound
                              : typeOfSound == "T_Win"    ? &T_Win_Sound
                              : typeOfSound == "TimeOver" ? &TimeOver_Sound
                                                          : nullptr;
    if (!clip) return;
    // An inactive player object cannot serve as the speaker, so the spectator's object takes over,
    // for instance while the player is out of the match.
    scene::Object* speaker = playerInst && playerInst->isActive() ? playerInst.get() : spectatorInst.get();
    auto* source = speaker ? speaker->get<audio::AudioSource>() : nullptr;
    if (!source) return;
    // A small random shift varies repeated clips: with the defaults the pitch falls between about
    // 0.9 and 1.1.
    source->pitch = basePitch + core::random().range(-randomPitch, randomPitch);
    source->playOneShot(*clip);
}

} // namespace match
