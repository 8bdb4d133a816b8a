/*
 * Uses the root's tag as a once-only guard: a tagged bot goes through the whole sequence, and
 * clearing the tag last stops later calls early. `AIDead` starts the clean-up's countdown, so the
 * side and record are handed over before it is sent.
 */
#include "match/rounds/BotDeath.h"

#include "match/AI_DataClass_Component.h"
#include "match/rounds/CleanUpAfterDeath_modified.h"
#include "match/rounds/KillAccounting.h"
#include "platform/bots/BotHealth.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Object.h"

namespace match {

void BotDeath::install() { bots::BotHealth::deathHandler = &BotDeath::Die; }

void BotDeath::Die(bots::BotHealth& health) {
    scene::Object& root = health.object().root();
    if (auto* box = root.get<physics::BoxCollider>()) box->setEnabled(false);
    if (root.tag() == scene::kUntagged) return;
    root.send("botPlayDeathSound");

    // Copied because the tag is cleared below, while the clean-up needs the side later.
    const std::string side = root.tag();
    auto* participant = root.get<AI_DataClass_Component>();
    // Without damage info the killer is null, and the death is still accounted.
    const scene::Object* killer = health.enemyDamageInfo ? health.enemyDamageInfo->originalSource.get() : nullptr;
    if (participant) KillAccounting::account(*participant->ai_Data, side, killer);
    if (auto* cleanUp = root.get<CleanUpAfterDeath_modified>()) {
        cleanUp->AI_Team = side;
        if (participant) cleanUp->AI_Data = participant->ai_Data;
    }
    health.setDead();
    root.send("AIDead");
    health.fall();
    root.setTag(scene::kUntagged);
}

} // namespace match
