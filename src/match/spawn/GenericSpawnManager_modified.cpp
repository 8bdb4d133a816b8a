/*
 * Brings a match from scene load to its first bots. The startUp routine collects the spawn
 * positions and raises findObjectsFinished, which releases startPlayerWhenReady; startPlayer then
 * sets side sizes, weapon table, player tag and ids. In a deathmatch it calls startBots directly,
 * while a round game leaves that to buyTimeEnded. A bot passes through spawnBot, which decides
 * whether it may enter, placeBot, which creates and arms it, and tuneBot, which applies the
 * difficulty. The Side structs and the flags are shared with the round logic, which takes over
 * once spawnersFound is set.
 */
#include "match/spawn/GenericSpawnManager_modified.h"

#include "match/AI_DataClass_Component.h"
#include "match/LevelData.h"
#include "match/MatchObjectNames.h"
#include "match/rounds/FreezeTimeMenuController.h"
#include "match/rounds/TimerGUI.h"
#include "match/spawn/PlayerSeat.h"
#include "match/spawn/WeaponsData.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/bots/BotBrain.h"
#include "platform/bots/BotHealth.h"
#include "platform/bots/BotWeapon.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/scene/World.h"
#include "rewards/missions/MissionObservers.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"

namespace match {
namespace {

using state::GlobalVars;

constexpr std::string_view kTrainingMap = "TrainingMap";
constexpr std::string_view kTeam1Markers = "CounterTerrorist_SpawnPoints";
constexpr std::string_view kTeam2Markers = "Terrorist_SpawnPoints";
// The choice of side and the training map's start wait this long, so that the scene has settled first.
constexpr float kSettleSeconds = 0.5f;
// Everything a training bot may fight: the training map has no team tags to hunt, only the player.
constexpr std::string_view kTrainingEnemyTag = "Player";
constexpr int kTrainingMoney = 9999999;

// A bot's health by difficulty 1..3. Team-1 bots in a deathmatch are a little frailer on the lower difficulties, so
// that the player's side does not win on its own.
constexpr std::array<float, 3> kHealth{0.8f, 1.2f, 1.5f};
constexpr std::array<float, 3> kTeam1DeathMatchHealth{0.65f, 1.0f, 1.5f};

bool isDeathMatch() { return GlobalVars.gameModeChoosed == "DeathMatch"; }
bool isRoundGame() { return GlobalVars.gameModeChoosed == "DefaultMatch"; }
bool onTrainingMap() { return GlobalVars.mapChoosed == kTrainingMap; }

// Maps difficulty 1..3 to array index 0..2. Any other value gives no index, and tuneBot then
// leaves health, speeds and skill as the template has them.
std::optional<std::size_t> difficultyIndex() {
    const int difficulty = GlobalVars.difficultyChoosed;
    if (difficulty < 1 || difficulty > 3) return std::nullopt;
    return static_cast<std::size_t>(difficulty - 1);
}

} // namespace

GenericSpawnManager_modified* GenericSpawnManager_modified::ofScene() {
    scene::Object* holder = scene::world().findByName("SpawnManager");
    return holder ? holder->get<GenericSpawnManager_modified>() : nullptr;
}

zr_VexaMobileDemo* GenericSpawnManager_modified::switcher() const {
    return RootUI_inst ? RootUI_inst->get<zr_VexaMobileDemo>() : nullptr;
}

AI_DataClass* GenericSpawnManager_modified::playerRecord() const {
    auto* component = playerInst ? playerInst->get<AI_DataClass_Component>() : nullptr;
    return component ? component->ai_Data.get() : nullptr;
}

bool GenericSpawnManager_modified::playerIsOn(int team) const { return GlobalVars.teamChoosed == tagOf(team); }

int GenericSpawnManager_modified::liveCount(int team) const { return world().countWithTag(tagOf(team)); }

void GenericSpawnManager_modified::onStart() {
    // A provisional placement among team 1's markers, since the side is not chosen yet;
    // startPlayer sets the final marker tag and places the player again.
    if (auto* seat = playerInst ? playerInst->get<PlayerSeat>() : nullptr) {
        seat->setSpawnPointTag(kTeam1Markers);
        seat->Respawn();
    }
    startRoutine(startUp());
}

scene::Routine GenericSpawnManager_modified::startUp() {
    for (const int team : {1, 2}) {
        const std::string tag = fmt::format("Team_{}_SpawnPositions", team);
        scene::Object* holder = nullptr;
        // Both holders must turn up, team 1's first, before the routine goes on. Until then no
        // menu opens and findObjectsFinished stays false, which also holds back a start already
        // requested.
        co_await scene::until([&] { return (holder = world().findWithTag(tag)) != nullptr; });
        Side& spawns = side(team);
        spawns.SpawnerHolderInst = holder;
        for (scene::Object* position : holder->children())
            spawns.SpawnPositions.emplace_back(position);
    }
    if (auto* seat = playerInst ? playerInst->get<PlayerSeat>() : nullptr) seat->PickSpawnPointImmediately();

    if (!onTrainingMap()) {
        if (auto* menus = switcher()) menus->OpenChooseTeamMenu();
        co_await scene::seconds(kSettleSeconds);
        // Releases startPlayerWhenReady, which may already be waiting if the side was chosen
        // during the settle time.
        findObjectsFinished = true;
        co_return;
    }
    if (AI_DataClass* record = playerRecord()) record->setCurrentMoney(kTrainingMoney);
    // The training map shows no choice of side, so mode and side are fixed here, before
    // startPlayer and startBots branch on them.
    GlobalVars.gameModeChoosed = "DeathMatch";
    GlobalVars.teamChoosed = "Team1";
    co_await scene::seconds(kSettleSeconds);
    // Only requests the start: the routine waits for findObjectsFinished, so the player enters
    // after the second pause, about 1 s after the holders were found.
    startPlayerRemotely();
    co_await scene::seconds(kSettleSeconds);
    findObjectsFinished = true;
}

void GenericSpawnManager_modified::startPlayerRemotely() {
    // A second choice of side (a double tap, a menu shown again) must not start the match twice.
    if (matchStarted_) return;
    matchStarted_ = true;
    startRoutine(startPlayerWhenReady());
}

scene::Routine GenericSpawnManager_modified::startPlayerWhenReady() {
    co_await scene::until([this] { return findObjectsFinished; });
    startPlayer();
}

// The order matters: sizes, weapon table and player tag must be in place before startBots, which
// reads all three.
void GenericSpawnManager_modified::startPlayer() {
    if (!onTrainingMap()) {
        team1.maxAI = GlobalVars.counterTerroristsTeamPlayersNum;
        team2.maxAI = GlobalVars.terroristsTeamPlayersNum;
        // Started in a round game too, where TimerGUI's update returns before it counts.
        if (GameTimer_inst) GameTimer_inst->startTheTimer();
    } else {
        // One seat a side: the player fills team 1's, so startBots creates no bot there and a
        // single one, with id 1, on team 2.
        team1.maxAI = team2.maxAI = 1;
    }
    scene::Object* dropped = world().findByName("DroppedWeaponsHolder");
    DroppedWeaponsHolder = dropped ? dropped : &world().create("DroppedWeaponsHolder");
    // setTheWeaponOfTheBot picks from this table, so it has to be filled before the first bot is
    // armed.
    WeaponsData::populateFor(GlobalVars.difficultyChoosed);

    // The tag is what liveCount counts, so from here the player is one of the side's live
    // participants.
    if (playerInst) playerInst->setTag(GlobalVars.teamChoosed);
    auto* seat = playerInst ? playerInst->get<PlayerSeat>() : nullptr;
    if (AI_DataClass* record = playerRecord()) {
        if (playerIsOn(1)) {
            GlobalVars.playerID_thisGame = record->ai_ID;
            record->addAiToLevelData();
            if (seat) seat->setSpawnPointTag(kTeam1Markers);
        } else {
            // Ids run through team 1 and then team 2. With five seats on team 1 its bots take 0 to
            // 4, the player on team 2 gets 5 and the bots beside the player start at 6. The record
            // joins LevelData later, in startBots.
            record->ai_ID = team1.maxAI;
            GlobalVars.playerID_thisGame = record->ai_ID;
            record->ai_Team = 2;
            if (seat) seat->setSpawnPointTag(kTeam2Markers);
        }
    }
    // Has to come after the marker tag is set, or the player would be placed among the markers of
    // the provisional side.
    if (seat) seat->PickSpawnPointImmediately();
    // The daily missions that are not done yet count this match from the moment the player is in it.
    rewards::missions::startMissionObservers(object());

    // In a round game the bots stay out during the freeze; buyTimeEnded brings them in. The time
    // stored here is the one from which onUpdate measures the buy time.
    if (isRoundGame()) {
        if (FreezeTimeMenuController_Inst) FreezeTimeMenuController_Inst->startFreezeTime();
        if (BuyMenuButtonInst) BuyMenuButtonInst->setActive(true);
        startTimerWhenRoundStartedTime = time().now();
    } else {
        startBots();
        // Without a freeze time the fight starts at once, so the HUD takes over from the choice of side.
        if (auto* menus = switcher()) menus->OpenInGameMenu();
    }
    if (!onTrainingMap()) GlobalVars.SaveGameData();
}

// Lights the first `count` icons and turns the rest off, in the HUD and the spectator menu alike:
// a count of 3 leaves indices 0 to 2 active. A count above the number of icons lights them all.
void GenericSpawnManager_modified::showIcons(Side& team, int count) {
    const auto show = [count](std::vector<core::Handle<scene::Object>>& icons) {
        for (std::size_t i = 0; i < icons.size(); ++i)
            if (icons[i]) icons[i]->setActive(static_cast<int>(i) < count);
    };
    show(team.RepresentPlayersHolderInst_Childs);
    show(team.SpecMenu_RepresentPlayersHolderInst_Childs);
}

void GenericSpawnManager_modified::startBots() {
    for (const int team : {1, 2}) {
        Side& spawns = side(team);
        // Starts from the participants already tagged, normally the player, because spawnBot
        // compares this number with maxAI in a deathmatch.
        spawns.currentAI_Amount = spawns.lastAI_Amount = liveCount(team);
        showIcons(spawns, spawns.currentAI_Amount);
    }
    // The player's seat is reserved by id, not by whether the player happens to be counted alive just now: a dead
    // or not yet tagged player would otherwise make a bot take the player's id.
    const int firstTeam1Bot = playerIsOn(1) ? 1 : 0;
    const int firstTeam2Bot = playerIsOn(2) ? 1 : 0;
    for (int id = firstTeam1Bot; id < team1.maxAI; ++id) {
        auto record = std::make_shared<AI_DataClass>();
        record->createNewAI_Data(id, 1);
        spawn_Team_1_Bot(record);
    }
    core::logInfo("All bots spawned team 1");
    if (playerIsOn(2)) {
        if (AI_DataClass* record = playerRecord()) record->addAiToLevelData();
    }
    for (int i = firstTeam2Bot; i < team2.maxAI; ++i) {
        auto record = std::make_shared<AI_DataClass>();
        // Offsetting by team 1's size keeps the ids of the two sides apart: with maxAI 5 on team
        // 1, index 1 becomes id 6.
        record->createNewAI_Data(i + team1.maxAI, 2);
        spawn_Team_2_Bot(record);
    }
    core::logInfo("All bots spawned team 2");
    core::logInfo("StartGame");
    // From now on a round game files records in dead_aiData instead of placing bots, until
    // spawnBotsForNewRound opens the window again.
    spawnBotsBeforeRound = false;
    // Lets onUpdate begin counting. Set any earlier, the empty sides of the first freeze would
    // pass for sides that had been wiped out.
    spawnersFound = true;
}

// Decides whether a record gets a body now. A deathmatch refuses it when the side is full or the
// game has ended; a round game outside its spawning window keeps it for the next round; any other
// mode drops the request.
void GenericSpawnManager_modified::spawnBot(int team, const std::shared_ptr<AI_DataClass>& aiData) {
    if (!aiData) return;
    Side& spawns = side(team);
    if (isDeathMatch()) {
        if (spawns.currentAI_Amount >= spawns.maxAI || gameHasEnded_) return;
    } else if (isRoundGame()) {
        if (!spawnBotsBeforeRound) {
            spawns.dead_aiData.push_back(aiData);
            if (team == 2) core::logInfo("{}", aiData->ai_Name);
            return;
        }
    } else {
        return;
    }
    placeBot(team, aiData);
}

void GenericSpawnManager_modified::placeBot(int team, const std::shared_ptr<AI_DataClass>& aiData) {
    Side& spawns = side(team);
    if (spawns.SpawnPositions.empty() || spawns.Templates.empty()) {
        core::logError("side {} has no bot spawn position or template", team);
        return;
    }
    const auto& position = spawns.SpawnPositions[static_cast<std::size_t>(
        core::random().range(0, static_cast<int>(spawns.SpawnPositions.size())))];
    const std::string& recipe =
        spawns.Templates[static_cast<std::size_t>(core::random().range(0, static_cast<int>(spawns.Templates.size())))];
    // A position can be gone by the time it is drawn. The call then ends without a bot and tries
    // no other position.
    if (!position) return;
    scene::Object* bot = world().instantiate(world().templateAt(recipe), position->position(), position->rotation());
    if (!bot) return;

    if (scene::Object* gun = bot->findChild(kMainWeapon))
        if (auto* weapon = gun->get<bots::BotWeapon>()) setTheWeaponOfTheBot(*weapon, *aiData);
    bot->getOrAdd<AI_DataClass_Component>().ai_Data = aiData;
    // Counted at once rather than at the next onUpdate, so several spawns in one frame cannot
    // exceed maxAI in a deathmatch.
    ++spawns.currentAI_Amount;
    tuneBot(team, *bot);
    // Raised last, so listeners get a bot that already has its record, weapon and difficulty
    // settings.
    botSpawned.raise(*bot);
}

// Example for difficulty 2: a team 1 bot in a deathmatch gets health 1.0, other bots get 1.2, and
// both walk at 1.7, chase at 3.8 and fight at 2.0. A bot without a brain or health object skips
// the settings meant for that part.
void GenericSpawnManager_modified::tuneBot(int team, scene::Object& bot) {
    auto* brain = bot.get<bots::BotBrain>();
    if (team == 2 && isDeathMatch() && onTrainingMap() && brain) brain->tagOfEnemy = kTrainingEnemyTag;
    scene::Object* health = bot.findChild(kHealthManager);
    if (const auto index = difficultyIndex()) {
        const bool frailer = team == 1 && isDeathMatch();
        if (auto* points = health ? health->get<bots::BotHealth>() : nullptr)
            points->healthPoints = (frailer ? kTeam1DeathMatchHealth : kHealth)[*index];
        if (brain) {
            brain->aiSpeeds = {.defaultSpeed = bot_defaultSpeeds[*index],
                               .chaseSpeed = bot_chaseSpeeds[*index],
                               .engageSpeed = bot_engageSpeeds[*index]};
            brain->skill = bots::BotSkill::forDifficulty(GlobalVars.difficultyChoosed);
        }
    }
    // Only the health object and its children change layer; the rest of the bot keeps its
    // template's layers. Team 2's training bot is exempt, although it opposes the player.
    const bool enemyOfPlayer = !playerIsOn(team) && !(team == 2 && isDeathMatch() && onTrainingMap());
    if (enemyOfPlayer && health) SetLayerRecursively(*health, first_person::CollisionLayers::Enemy);
}

// Chooses the weapon from the bot's money, copies the table row into the weapon and then charges
// its price. With no matching row, the template's weapon and the money stay untouched.
void GenericSpawnManager_modified::setTheWeaponOfTheBot(bots::BotWeapon& weaponInst, AI_DataClass& aiDataInst) {
    const int money = aiDataInst.currentMoney();
    const WeaponInfoClass* row = WeaponsData::rowFor(money);
    if (!row) return;
    // The address comparison recognises the table's first row, which works because rowFor's result
    // is compared with an element of weaponsArr itself and not with a copy.
    if (row == &WeaponsData::weaponsArr.front() && WeaponsData::weaponsArr.front().priceOfTheWeapon >= money)
        core::logInfo("weapon num 0");
    weaponInst.weaponType = row->weaponType;
    weaponInst.ikType = row->ikType;
    weaponInst.maxDistanceToShoot = static_cast<float>(row->maxDistToShoot);
    weaponInst.ammoInMagazine = row->ammoInMag;
    weaponInst.ammoPerMagazine = row->ammoPerMag;
    weaponInst.amountOfMagazines = row->ammountOfMag;
    weaponInst.timeBetweenShots = row->timeBetweenShots;
    weaponInst.damage = row->damage;
    weaponInst.recoilVector = row->recoilVector;
    weaponInst.recoilAmount = row->recoilAmmount;
    weaponInst.reloadTime = row->reloadTime;
    weaponInst.showModel(row->weaponNum);
    weaponInst.weaponToSpawnNum = row->weaponNum;
    weaponInst.weaponToSpawnName = row->weaponName;
    weaponInst.modelOfWeapon = row->modelOfWeapon;
    // The weapon number also indexes the shot sounds. A negative number becomes a huge unsigned
    // value, so the single bounds check below rejects it as well and the old sound stays.
    const auto shot = static_cast<std::size_t>(row->weaponNum);
    if (shot < weaponInst.weaponsShotSounds.size()) {
        if (weaponInst.bulletShotSounds.empty()) weaponInst.bulletShotSounds.emplace_back();
        weaponInst.bulletShotSounds[0] = weaponInst.weaponsShotSounds[shot];
    }
    // KillAccounting puts this name in the kill feed when the bot makes a kill.
    aiDataInst.currentWeaponName = row->weaponName;
    // No lower bound: a bot that cannot pay even for the cheapest gun goes into debt.
    aiDataInst.setCurrentMoney(money - row->priceOfTheWeapon);
}

} // namespace match
