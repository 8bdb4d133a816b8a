#include "combat/damage/HitZoneRelay.h"
#include "match/AI_DataClass_Component.h"
#include "match/rounds/CleanUpAfterDeath_modified.h"
#include "platform/bots/BotAssembly.h"
#include "platform/bots/BotHitZone.h"
#include "platform/bots/BotWeapon.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/scene/Registry.h"
#include "scenes/kit/Theme.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/MatchSceneObjects.h"
#include "scenes/match/SoldierBotModel.h"

namespace scenes::match {
namespace {

using first_person::CollisionLayers;

// What blocks a bot's sight and line of fire: the map's solid parts, not people, triggers or ragdolls.
constexpr scene::LayerMask kMapLayers =
    scene::layerMask(CollisionLayers::Default, CollisionLayers::Props, CollisionLayers::MapMeshLayer,
                     CollisionLayers::Stairs, CollisionLayers::Door, CollisionLayers::Vehicle);

// The shot of each gun of the bots' table, in the table's model order: pistols, sub-machine guns, rifles, long guns.
const std::vector<std::string> kShotSounds{"shots/pistol", "shots/pistol", "shots/pistol", "shots/smg",
                                           "shots/smg",    "shots/rifle",  "shots/rifle",  "shots/rifle",
                                           "shots/sniper", "shots/smg",    "shots/rifle",  "shots/sniper"};

void buildBot(scene::Object& root, int team) {
    const bool first = team == 1;
    bots::assembleBot(root, {.teamTag = first ? "Team1" : "Team2",
                             .enemyTag = first ? "Team2" : "Team1",
                             .gunName = std::string{kMainWeapon},
                             .uniform = first ? kit::Theme::team1 : kit::Theme::team2,
                             .gear = core::Color::fromHex(first ? 0x1F3A4D : 0x4D2F1F),
                             .difficulty = 2,
                             .hitZoneLayer = CollisionLayers::HitZone,
                             .ragdollLayer = CollisionLayers::Ragdoll,
                             .mapLayers = kMapLayers,
                             .body = [first](scene::Object& bot) {
                                 SoldierBotModel::build(bot, first ? "Team1" : "Team2", CollisionLayers::HitZone,
                                                        CollisionLayers::Ragdoll);
                             }});
    SoldierBotModel::arm(root);
    if (auto* gun = root.getInChildren<bots::BotWeapon>(scene::Inactive::Include)) {
        gun->shotLayers = CollisionLayers::IgnoreWalkThru_mod;
        // A bot holds its fire while a team-mate is in the way; a stray shot that finds one anyway does it no harm,
        // so that no bot ever costs its own side a frag.
        gun->allowTeamKilling = true;
        gun->weaponsShotSounds = kShotSounds;
        gun->bulletShotSounds = {kShotSounds[7]};
    }
    // The player's bullets and grenades carry the game's record of a hit; each zone takes it as its own.
    for (bots::BotHitZone* zone : root.getAllInChildren<bots::BotHitZone>(scene::Inactive::Include))
        zone->object().add<combat::HitZoneRelay>();
    root.add<::match::CleanUpAfterDeath_modified>();
    root.add<::match::AI_DataClass_Component>();
}

} // namespace

void registerMatchTemplates(scene::Registry& registry) {
    registry.addTemplate(kTeam1Bot, [](scene::Object& root) { buildBot(root, 1); });
    registry.addTemplate(kTeam2Bot, [](scene::Object& root) { buildBot(root, 2); });
}

} // namespace scenes::match
