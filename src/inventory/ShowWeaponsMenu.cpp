#include "inventory/ShowWeaponsMenu.h"

#include "inventory/WeaponCardButtonController.h"
#include "inventory/WeaponToolTipHolderController.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"
#include "weapons/WeaponsOwnedData.h"

namespace inventory {
namespace {

core::Handle<ShowWeaponsMenu> instance;
const core::ResetOnRestart resetInstance{[] { instance = nullptr; }};

} // namespace

ShowWeaponsMenu* ShowWeaponsMenu::Instance() { return instance.get(); }

void ShowWeaponsMenu::onCreate() { instance = this; }

void ShowWeaponsMenu::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ShowWeaponsMenu::showWeaponsOfType(const WeaponFilter& filter) {
    shownFilter = filter;
    for (const core::Handle<scene::Object>& card : weaponsShowedList)
        if (card) {
            if (auto* controller = card->get<WeaponCardButtonController>()) controller->retire();
            card->destroy();
        }
    weaponsShowedList.clear();
    pending_.clear();
    next_ = 0;
    if (const auto* owned = weapons::WeaponsOwnedData::Instance()) {
        if (owned->weaponRented.isRentedCreated && passesFilter(owned->weaponRented, filter)) pending_.push_back(-1);
        for (std::size_t i = 0; i < owned->weaponsOwnedList.size(); ++i)
            if (passesFilter(owned->weaponsOwnedList[i], filter)) pending_.push_back(static_cast<int>(i));
    }
    if (emptyMessage) emptyMessage->setActive(pending_.empty());
    makeCards(kCardsPerFrame);
    if (ToolTipHolderInst) {
        ToolTipHolderInst->backgroundClickedToClosePopUp();
    }
}

void ShowWeaponsMenu::onUpdate() {
    if (next_ < pending_.size()) makeCards(kCardsPerFrame);
}

void ShowWeaponsMenu::makeCards(int count) {
    if (!weaponsHolderInst || !makeCard) return;
    for (; count > 0 && next_ < pending_.size(); --count, ++next_) {
        WeaponCardButtonController* card = makeCard(*weaponsHolderInst);
        if (!card) continue;
        const int index = pending_[next_];
        if (index < 0)
            card->createTheCardRentedWeapon();
        else
            card->createTheCard(index);
        weaponsShowedList.emplace_back(card->object());
    }
}

} // namespace inventory
