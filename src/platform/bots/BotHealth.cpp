/*
 * Takes damage off a bot's health and carries out its death. Both damage forms tell the brain
 * first and then go through `hurt`, which calls `Die` once the health is at or below 0. `Die`
 * hands over to the game's handler if there is one, and otherwise runs `fall`, which takes the bot
 * apart from the gun to this object itself.
 */
#include "platform/bots/BotHealth.h"

#include "platform/animation/Animator.h"
#include "platform/bots/BotAudio.h"
#include "platform/bots/BotBrain.h"
#include "platform/bots/BotCover.h"
#include "platform/bots/BotModel.h"
#include "platform/bots/BotMotor.h"
#include "platform/bots/BotVision.h"
#include "platform/bots/BotWeapon.h"
#include "platform/bots/NavAgent.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/World.h"

namespace bots {
namespace {

const core::ResetOnRestart resetDeathHandler{[] { BotHealth::deathHandler = nullptr; }};

template <class T>
void destroyOn(scene::Object& root) {
    if (T* behaviour = root.getInChildren<T>(scene::Inactive::Include)) behaviour->destroyBehaviour();
}

} // namespace

BotBrain* BotHealth::brain() const { return object().root().get<BotBrain>(); }

void BotHealth::ApplyDamageToAI(const DamageRecord& record, bool, bool knockDown, float knockDownTime) {
    // The brain is told before the damage counts, since a fatal hit can destroy it within `hurt`.
    if (BotBrain* mind = brain()) mind->object().send({"AIHit", record});
    // Kept before `hurt`, because `fall` reads the source from it to push the body away.
    enemyDamageInfo = record;
    hurt(record.amount, knockDown, knockDownTime);
}

void BotHealth::ApplyDamageToAI(float amountOfDamage, bool, bool knockDown, float knockDownTime) {
    if (BotBrain* mind = brain()) mind->object().send(scene::Message{"AIHit"});
    core::logInfo("{} takes {} damage without a record", object().root().name(), amountOfDamage);
    hurt(amountOfDamage, knockDown, knockDownTime);
}

void BotHealth::hurt(float amount, bool knockDown, float knockDownTime) {
    healthPoints -= amount;
    // The later end wins: down until 12, a 1 second knock-down at 10 would end at 11 and changes
    // nothing.
    if (knockDown) knockedDownUntil_ = std::max(knockedDownUntil_, time().now() + knockDownTime);
    if (auto* audio = object().root().get<BotAudio>(); audio && healthPoints > 0) audio->playHurt();
    if (healthPoints <= 0) Die();
}

void BotHealth::Die() {
    if (deathHandler) {
        deathHandler(*this);
        return;
    }
    // Guards only the package's own death; a handler above is called for every fatal hit and must
    // cope with repeats itself.
    if (dead_) return;
    object().root().send(scene::Message{"botPlayDeathSound"});
    fall();
    object().root().setTag(scene::kUntagged);
}

void BotHealth::fall() {
    dead_ = true;
    scene::Object& root = object().root();
    if (BotWeapon* weapon = root.getInChildren<BotWeapon>(scene::Inactive::Include)) {
        // Without the game's drop the gun goes with the hands that held it.
        const bool handed = static_cast<bool>(weapon->dropHandler);
        weapon->Drop();
        weapon->destroyBehaviour();
        if (!handed) weapon->object().setActive(false);
    }
    core::Vec3 push;
    // Points from the source of the last record to the bot; a fatal hit by plain amount still uses
    // an earlier record.
    if (enemyDamageInfo && enemyDamageInfo->source) push = root.position() - enemyDamageInfo->source->position();
    if (BotModel* model = root.getInChildren<BotModel>(scene::Inactive::Include)) {
        model->becomeRagdoll({push.x, 0, push.z});
        model->destroyBehaviour();
    }
    if (BotVision* vision = root.getInChildren<BotVision>(scene::Inactive::Include)) vision->object().destroy();
    destroyOn<BotCover>(root);
    destroyOn<BotMotor>(root);
    destroyOn<NavAgent>(root);
    destroyOn<BotBrain>(root);
    // Last, as this component sits on the object being destroyed.
    object().destroy();
}

} // namespace bots
