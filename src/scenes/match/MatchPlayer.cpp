/*
 * Builds the local player object and runs its life in the match: registration for global lookup,
 * placement on a spawn marker, damage, death and the delayed return in a deathmatch. Damage
 * messages reach takeDamage through answer, and a hit that uses up the health goes on to die. The
 * object's tag is shared state: it names the side during play and becomes scene::kUntagged on
 * death, which also stops further hits from counting.
 */
#include "scenes/match/MatchPlayer.h"

#include "match/AI_DataClass_Component.h"
#include "match/GlobalFindObjects.h"
#include "match/rounds/KillAccounting.h"
#include "match/zr_VexaMobileDemo.h"
#include "platform/audio/AudioSource.h"
#include "platform/bots/DamageRecord.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/first_person/PlayerMotor.h"
#include "platform/first_person/PlayerRig.h"
#include "platform/first_person/SpawnPlacement.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "state/PlayerSaveData.h"

namespace scenes::match {
namespace {

using first_person::CollisionLayers;
using state::GlobalVars;

// The player's body as the bots' shots meet it.
constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.8f;

} // namespace

void MatchPlayerSeat::onCreate() {
    ::match::GlobalFindObjects::playerGameObjectInst = &object();
    ::match::GlobalFindObjects::playerFPPlayerEventHandlerInst = first_person::PlayerEventHub::of(object());
    if (auto* record = ::match::AI_DataClass_Component::recordOf(&object())) record->ai_Name = GlobalVars.playerName;
}

void MatchPlayerSeat::onDestroy() {
    // Clears the global pointer only while it still names this object, so a player registered
    // since then stays registered.
    if (::match::GlobalFindObjects::playerGameObjectInst.get() == &object())
        ::match::GlobalFindObjects::playerGameObjectInst = nullptr;
}

void MatchPlayerSeat::answer(scene::Message& message) {
    message.on<bots::DamageRecord>(
        "Damage", [this](const bots::DamageRecord& record) { takeDamage(record.amount, record.originalSource.get()); });
}

// Returns false and leaves the player where it stands when no placement is found for
// spawnPointTag.
bool MatchPlayerSeat::place() {
    auto& physics = world().system<physics::PhysicsWorld>();
    const auto placement = first_person::SpawnPlacement::pick(physics, spawnPointTag, &object());
    if (!placement) return false;
    if (auto* motor = object().get<first_person::PlayerMotor>()) motor->teleport(placement->position);
    object().setPosition(placement->position);
    object().setRotation(placement->rotation);
    return true;
}

void MatchPlayerSeat::Respawn() {
    // Death removed the side tag, and takeDamage ignores an untagged player, so the tag must come
    // back for hits to count again.
    object().setTag(GlobalVars.teamChoosed);
    PickSpawnPointImmediately();
}

void MatchPlayerSeat::PickSpawnPointImmediately() {
    place();
    health = 1;
    armor = 0;
    if (auto* hub = first_person::PlayerEventHub::of(object())) {
        // Ends the Dead activity that die started.
        if (hub->Dead.isActive()) hub->Dead.stop();
        hub->Stop.send();
    }
}

void MatchPlayerSeat::PickSpawnPointWithoutReset() { place(); }

// With armor 0.1 and health 1, a hit of 0.4 could lose 0.2 to the vest, but only 0.1 is left:
// armor drops to 0 and health to 0.7.
void MatchPlayerSeat::takeDamage(float amount, const scene::Object* killer) {
    // Hits that arrive after death stop here, so one death is not accounted twice.
    if (health <= 0 || object().tag() == scene::kUntagged) return;
    // A vest takes half of each hit while it lasts.
    const float absorbed = std::min(armor, amount * 0.5f);
    armor -= absorbed;
    health -= amount - absorbed;
    if (health <= 0) die(killer);
}

void MatchPlayerSeat::die(const scene::Object* killer) {
    health = 0;
    // Copied before the tag is cleared below, because the accounting and the statistics still need
    // the side.
    const std::string side = object().tag();
    if (auto* record = ::match::AI_DataClass_Component::recordOf(&object())) {
        ::match::KillAccounting::account(*record, side, killer);
        auto& statistics = state::PlayerSaveData;
        if (side == "Team2") statistics.DeathsAsTerrorist = statistics.DeathsAsTerrorist + 1;
        if (side == "Team1") statistics.DeathsAsCounterTerrorist = statistics.DeathsAsCounterTerrorist + 1;
    }
    object().setTag(scene::kUntagged);
    if (auto* hub = first_person::PlayerEventHub::of(object())) hub->Dead.tryStart();
    if (auto* menus = ::match::zr_VexaMobileDemo::ofScene()) menus->OpenSpectatorMenu();
    // In other modes nothing here schedules a return; the player stays dead until the seat is
    // called from outside.
    if (GlobalVars.gameModeChoosed == "DeathMatch")
        callAfter("Respawn", kRespawnSeconds, [this] {
            // The match can end during the wait, so this is checked when the callback runs, not
            // when it is scheduled.
            if (auto* menus = ::match::zr_VexaMobileDemo::ofScene(); menus && menus->gameHasEnded) return;
            Respawn();
            if (auto* menus = ::match::zr_VexaMobileDemo::ofScene()) menus->OpenInGameMenu();
        });
}

scene::Object& buildMatchPlayer(scene::World& world) {
    return world.build("AdvancedPlayerMobile", [](scene::Object& player) {
        first_person::PlayerRig::build(player);
        player.add<::match::AI_DataClass_Component>();
        player.add<audio::AudioSource>().playOnAwake = false;
        // The bots' hits on the health zone travel up to the seat.
        player.add<MatchPlayerSeat>();
        scene::Object& zone = player.addChild("HealthZone");
        // Half of 1.8 lifts the zone's centre to 0.9 above the player's origin.
        zone.setLocalPosition({0, kBodyHeight / 2, 0});
        zone.add<physics::CapsuleCollider>(kBodyRadius, kBodyHeight).setTrigger(true);
        zone.setLayer(CollisionLayers::HealthZoneLocal);
    });
}

} // namespace scenes::match
