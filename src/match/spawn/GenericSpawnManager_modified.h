#pragma once

#include "match/AI_DataClass.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace bots {
class BotWeapon;
}

// The match's centre, on the scene object "SpawnManager". It waits for the map's bot spawn holders, opens the choice
// of side, places the player, spawns and arms the bots, runs the rounds (freeze, buy time, round ends and their pay)
// or the deathmatch's return of dead bots, and ends the match.
//
// Participant records live in the roster (`LevelData`); the waiting lists hold the same records of bots that come
// back at the next round. Team 1 is the counter-terrorists ("Team1"), team 2 the terrorists ("Team2"). Times are
// game seconds.
namespace match {

class FreezeTimeMenuController;
class LevelData;
class TimerGUI;
class zr_VexaMobileDemo;

class GenericSpawnManager_modified : public scene::Behaviour {
public:
    // One side's spawn places, templates (resource paths of bot templates), size and HUD icons.
    struct Side {
        std::vector<core::Handle<scene::Object>> SpawnPositions;
        std::vector<std::string> Templates;
        int maxAI = 6; // Including the player when the player is on this side.
        int currentAI_Amount = 0;
        int lastAI_Amount = 0;
        std::vector<core::Handle<scene::Object>> RepresentPlayersHolderInst_Childs;
        std::vector<core::Handle<scene::Object>> SpecMenu_RepresentPlayersHolderInst_Childs;
        std::vector<std::shared_ptr<AI_DataClass>> dead_aiData; // Waiting for the next round.
        core::Handle<scene::Object> SpawnerHolderInst;
    };

    Side team1;
    Side team2;
    bool spawnBotsBeforeRound = true;
    float secondsForNewRound = 5;
    float startTimerTime = 0;
    float startTimerWhenRoundStartedTime = 0;
    float secondsForBuyTime = 20;
    core::Handle<scene::Object> playerInst;
    core::Handle<scene::Object> spectatorInst;
    core::Handle<scene::Object> RootUI_inst;
    core::Handle<LevelData> LevelData_inst;
    core::Handle<TimerGUI> GameTimer_inst;
    core::Handle<scene::Object> BuyMenuButtonInst;
    core::Handle<FreezeTimeMenuController> FreezeTimeMenuController_Inst;
    core::Handle<scene::Object> DroppedWeaponsHolder;
    float basePitch = 1;
    float randomPitch = 0.1f;
    std::string CT_Win_Sound = "match/ct_win";
    std::string T_Win_Sound = "match/t_win";
    std::string TimeOver_Sound = "match/time_over";
    bool spawnersFound = false;
    bool findObjectsFinished = false;
    // Per difficulty 1..3: walking, chasing and fighting paces in m/s, slower on easy so a first match is gentle.
    std::array<float, 3> bot_defaultSpeeds{1.5f, 1.7f, 1.8f};
    std::array<float, 3> bot_chaseSpeeds{3.2f, 3.8f, 4.3f};
    std::array<float, 3> bot_engageSpeeds{1.6f, 2.0f, 2.3f};

    // Raised for each bot placed, with its root object: the scene dresses and tunes what it owns.
    core::Event<scene::Object&> botSpawned;

    bool roundHasEnded() const { return _roundHasEnded; }
    bool gameHasEnded() const { return gameHasEnded_; }
    bool matchStarted() const { return matchStarted_; }

    // The spawn manager of the running scene, or null.
    static GenericSpawnManager_modified* ofScene();

    void startPlayerRemotely();
    void startBots();
    void spawn_Team_1_Bot(const std::shared_ptr<AI_DataClass>& aiData) { spawnBot(1, aiData); }
    void spawn_Team_2_Bot(const std::shared_ptr<AI_DataClass>& aiData) { spawnBot(2, aiData); }
    void setTheWeaponOfTheBot(bots::BotWeapon& weaponInst, AI_DataClass& aiDataInst);
    static void SetLayerRecursively(scene::Object& obj, int newLayer) { obj.setLayerWithChildren(newLayer); }

    // Rounds and the clock.
    void buyTimeEnded();
    void roundHasBeenLost(int teamLost);
    void spawnBotsForNewRound();
    void DeathMatchIsOver();
    void PlaySound(std::string_view typeOfSound);

    // Live participants of a side: the objects that carry its tag.
    int liveCount(int team) const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Side& side(int team) { return team == 1 ? team1 : team2; }
    static std::string_view tagOf(int team) { return team == 1 ? "Team1" : "Team2"; }
    scene::Routine startUp();
    scene::Routine startPlayerWhenReady();
    void startPlayer();
    void spawnBot(int team, const std::shared_ptr<AI_DataClass>& aiData);
    void placeBot(int team, const std::shared_ptr<AI_DataClass>& aiData);
    void tuneBot(int team, scene::Object& bot);
    void showIcons(Side& team, int count);
    void endRound(int teamLost);
    void beginNewRound();
    AI_DataClass* playerRecord() const;
    bool playerIsOn(int team) const;
    zr_VexaMobileDemo* switcher() const;

    bool _roundHasEnded = false;
    bool gameHasEnded_ = false;
    bool matchStarted_ = false;
    bool newRoundBegun_ = false;
};

} // namespace match
