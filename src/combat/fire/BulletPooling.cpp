#include "combat/fire/BulletPooling.h"

#include "platform/scene/World.h"

namespace combat {
namespace {

void switchOff(scene::Object& bullet) {
    bullet.setActive(false);
    for (scene::Object* child : bullet.children())
        child->setActive(false);
}

} // namespace

void BulletPooling::prepareBulletsForPooling() {
    isInitialized = false;
    activeBulletsNum = 0;
    activatedBulletsList.clear();
    for (const BulletObjectClass& entry : BulletObjectsArr) {
        const std::string& key = entry.bulletObjectsType.name;
        auto& copies = bulletsPooled[key];
        // The pool outlives the match, so the last match's copies go before this one's are made.
        for (const auto& copy : copies)
            if (copy) copy->destroy();
        copies.clear();
        bulletsPooledNum[key] = 0;
        for (int i = 0; i < entry.numberToPool; ++i) {
            scene::Object* copy = world().instantiate(entry.bulletObjectsType, {}, {}, &object());
            if (!copy) continue;
            copies.push_back(copy);
            copy->setActive(false);
        }
    }
    isInitialized = true;
}

scene::Object* BulletPooling::CreateBullet(std::string_view templateName, core::Vec3 position, core::Quat rotation) {
    const auto copies = bulletsPooled.find(templateName);
    const auto counter = bulletsPooledNum.find(templateName);
    if (copies == bulletsPooled.end() || counter == bulletsPooledNum.end() || copies->second.empty()) return nullptr;

    // A copy that is gone is dropped, so one lost bullet never jams the pool.
    std::erase_if(activatedBulletsList, [](const auto& bullet) { return !bullet; });
    activeBulletsNum = static_cast<int>(activatedBulletsList.size()) + 1;
    if (activeBulletsNum > maxActiveBulletsNum && !activatedBulletsList.empty()) {
        switchOff(*activatedBulletsList.front());
        activatedBulletsList.erase(activatedBulletsList.begin());
        --activeBulletsNum;
    }
    auto& list = copies->second;
    std::erase_if(list, [](const auto& copy) { return !copy; });
    if (list.empty()) return nullptr;
    int& position1 = counter->second;
    position1 = position1 + 1 > static_cast<int>(list.size()) ? 1 : position1 + 1;
    scene::Object* bullet = list[static_cast<std::size_t>(position1 - 1)].get();
    activatedBulletsList.push_back(bullet);
    // A copy still standing from an earlier shot is switched off first, so it starts its hit test afresh.
    if (bullet->isActiveSelf()) switchOff(*bullet);
    bullet->setActive(true);
    bullet->setPosition(position);
    bullet->setRotation(rotation);
    return bullet;
}

} // namespace combat
