/*
 * Holds a process-wide list in order of arrival and trims it from the front when an addition
 * exceeds the cap. A bullet destroyed elsewhere still takes up a place until it is trimmed.
 */
#include "match/props/BulletsRemover.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"

#include <algorithm>

namespace match {
namespace {

const core::ResetOnRestart forgetBullets{[] {
    BulletsRemover::bulletsList.clear();
    BulletsRemover::maxBulletsOnScene = 50;
}};

} // namespace

void BulletsRemover::addNewBullet(scene::Object* bulletObj) {
    bulletsList.emplace_back(bulletObj);
    if (static_cast<int>(bulletsList.size()) > maxBulletsOnScene) removeBullet();
}

void BulletsRemover::removeBullet() {
    // Signed, so a list below the cap gives a negative excess and returns. With 53 entries and a
    // cap of 50, the 3 oldest go; a negative cap counts as 0.
    const auto excess = static_cast<std::ptrdiff_t>(bulletsList.size()) - std::max(maxBulletsOnScene, 0);
    if (excess <= 0) return;
    for (auto entry = bulletsList.begin(); entry != bulletsList.begin() + excess; ++entry) {
        if (scene::Object* bullet = entry->get()) bullet->destroy();
    }
    bulletsList.erase(bulletsList.begin(), bulletsList.begin() + excess);
}

void BulletsRemover::removeAllBullets() {
    for (const core::Handle<scene::Object>& entry : bulletsList) {
        if (scene::Object* bullet = entry.get()) bullet->destroy();
    }
    bulletsList.clear();
}

} // namespace match
