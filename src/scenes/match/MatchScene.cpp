#include "scenes/match/MatchScene.h"

#include "combat/damage/PlayerDamageReceiver.h"
#include "combat/fire/BulletPooling.h"
#include "combat/weapons/InstantiatePlayerWeapon.h"
#include "combat/weapons/WeaponTuning.h"
#include "match/AI_DataClass_Component.h"
#include "match/FragsGUI.h"
#include "match/FragsRootUI_Controller.h"
#include "match/GlobalFindObjects.h"
#include "match/LevelData.h"
#include "match/RepresentPlayerInventory.h"
#include "match/boards/MatchExit.h"
#include "match/hud/FPSDisplay.h"
#include "match/keep/DontDestroyPlayer.h"
#include "match/rounds/BotDeath.h"
#include "menus/LoadingComponent.h"
#include "menus/MenusSoundTrackController.h"
#include "menus/SceneNames.h"
#include "platform/bots/BotBrain.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "scenes/Scenes.h"
#include "scenes/kit/Parts.h"
#include "scenes/match/MatchHud.h"
#include "scenes/match/hud/Minimap.h"
#include "scenes/match/player/PlayerTemplate.h"
#include "settings/EffectsAndDecalsChecker.h"
#include "state/GlobalVars.h"

namespace scenes::match {
namespace {

constexpr int kWeaponNumbers = 23;
constexpr int kFirstPistol = 2;

// Where the other side starts, for the bots' first roaming.
void aimAtEnemySide(::match::GenericSpawnManager_modified& manager, scene::Object& bot) {
    auto* brain = bot.get<bots::BotBrain>();
    const auto* record = ::match::AI_DataClass_Component::recordOf(&bot);
    if (!brain || !record) return;
    const auto& enemy = record->ai_Team == 1 ? manager.team2 : manager.team1;
    if (!enemy.SpawnerHolderInst || enemy.SpawnPositions.empty() || !enemy.SpawnPositions.front()) return;
    brain->enemySide = enemy.SpawnPositions.front()->position();
}

// The player of a match can come to hold every weapon that is bought or picked up; it starts with the knife and the
// first pistol, and stands on its side's markers once the spawn manager places it.
player::PlayerSetup matchPlayer() {
    player::PlayerSetup setup;
    // The side is chosen once the match stands.
    setup.team.clear();
    setup.carried.clear();
    for (int number = 1; number <= kWeaponNumbers; ++number)
        if (combat::WeaponTuning::ofNumber(number)) setup.carried.push_back(number);
    setup.firstWeapon = kFirstPistol;
    return setup;
}

} // namespace

void addMatchObjects(scene::World& world) {
    ::match::BotDeath::install();
    // Until the main menu stands, leaving a match starts the game over from its first scene.
    ::match::MatchExit::mainMenuScene =
        world.registry().findScene("MainMenu") ? std::string{"MainMenu"} : std::string{kFirstScene};
    MatchHud hud;
    hud.roster = &world.create("LevelData").add<::match::LevelData>();
    hud.player = &player::buildPlayer(world, matchPlayer());

    scene::Object& managerObject = world.create("SpawnManager");
    hud.root = &kit::screenCanvas(world, "RootUI");
    // Kept whole in view, as the touch layout's places expect (see buildHud).
    hud.root->get<ui::Canvas>()->setKeepsReferenceInView(true);
    hud.menus = &hud.root->add<::match::zr_VexaMobileDemo>();
    auto& feed = hud.root->add<::match::FragsGUI>();
    hud.root->add<::match::FragsRootUI_Controller>().FragsGUI_Inst = &feed;
    // The freeze countdown and the clock live on the always active HUD root, so they run behind every menu.
    hud.freeze = &hud.root->add<::match::FreezeTimeMenuController>();
    hud.clock = &hud.root->add<::match::TimerGUI>();
    hud.root->add<::match::FPSDisplay>();

    hud.manager = &managerObject.addConfigured<::match::GenericSpawnManager_modified>(
        [&](::match::GenericSpawnManager_modified& manager) {
            manager.team1.Templates = {std::string{kTeam1Bot}};
            manager.team2.Templates = {std::string{kTeam2Bot}};
            manager.playerInst = hud.player;
            if (auto* health = hud.player->get<combat::PlayerDamageReceiver>())
                manager.spectatorInst = health->spectatorPlayerInst;
            manager.RootUI_inst = hud.root;
            manager.LevelData_inst = hud.roster;
            manager.GameTimer_inst = hud.clock;
            manager.FreezeTimeMenuController_Inst = hud.freeze;
        });
    hud.manager->botSpawned.subscribe(hud.manager,
                                      [manager = hud.manager](scene::Object& bot) { aimAtEnemySide(*manager, bot); });
    hud.freeze->RootUI_Inst = hud.menus;
    hud.freeze->SpawnManager_Inst = hud.manager;
    hud.clock->LevelData_inst = hud.roster;
    hud.clock->SpawnManagerForBots = hud.manager;
    hud.clock->RootUI_inst = hud.menus;
    hud.menus->SpawnManagerInst = &managerObject;

    for (scene::Object* menu :
         {&buildInGameMenu(hud), &buildSpectatorMenu(hud), &buildChooseTeamMenu(hud), &buildFreezeTimeMenu(hud),
          &buildBuyMenu(hud), &buildOptionsMenu(hud), &buildSettingsMenu(hud), &buildAdjustControlsMenu(hud),
          &buildScoreboard(hud), &buildStatistics(hud)})
        hud.menus->Menus.emplace_back(menu);
    buildMinimap(*hud.menus->Menus.front(), *hud.manager, *hud.player);
    buildRoundBanners(hud);

    // The menu music ends with the match's first frame, and the graphics switches reach the map's decoration in
    // every scene the match's kept objects go through.
    world.create("DeactivateMenusSoundTrack").add<menus::DeactivateMenusSoundTrack>();
    scene::Object& effectsChecker = world.create("EffectsAndDecalsChecker");
    effectsChecker.add<::settings::EffectsAndDecalsChecker>();

    // The match's objects outlive the scene; leaving for the main menu passes through the teardown scene.
    auto& keeper = world.create("DontDestroyPlayer")
                       .addConfigured<::match::DontDestroyPlayer>([&](::match::DontDestroyPlayer& kept) {
                           kept.effectsAndDecalsChecker = &effectsChecker;
                           kept.playerInst = hud.player;
                           if (auto* health = hud.player->get<combat::PlayerDamageReceiver>())
                               kept.spectatorPlayerInst = health->spectatorPlayerInst;
                           kept.RootUI_Inst = hud.root;
                           kept.LevelData_Inst = &hud.roster->object();
                           kept.SpawnManager_Inst = &managerObject;
                           kept.GameTimer_Inst = &hud.clock->object();
                       });
    world.create("LoadingObject").addConfigured<menus::LoadingComponent>([&](menus::LoadingComponent& loader) {
        loader.levelName = menus::kMainMenu;
        loader.DontDestroyPlayerInst = &keeper.object();
    });
    // Bought weapons go into the player's hands.
    ::match::BuyWeaponButton::WeaponToInstantiate = [](int weapon) {
        if (scene::Object* player = ::match::GlobalFindObjects::playerGameObjectInst.get())
            if (auto* hands = player->get<combat::InstantiatePlayerWeapon>()) hands->WeaponToInstantiate(weapon);
    };
    player::bulletPool(world).prepareBulletsForPooling();
}

} // namespace scenes::match
