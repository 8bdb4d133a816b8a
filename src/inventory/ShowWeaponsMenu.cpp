/*
 * Turns a filter into a queue of weapon indices, makes cards from it in batches and switches them
 * on and off by their position. `showWeaponsOfType` drops the old cells, fills the queue and makes
 * the first batch; `onUpdate` carries on from `next_` until the queue is used up. `onLateUpdate`
 * then compares the cells with the viewport, which is the parent of the holder.
 */
#include "inventory/ShowWeaponsMenu.h"

#include "inventory/WeaponCardButtonController.h"
#include "inventory/WeaponToolTipHolderController.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "weapons/WeaponsOwnedData.h"

namespace inventory {
namespace {

core::Handle<ShowWeaponsMenu> instance;
const core::ResetOnRestart resetInstance{[] { instance = nullptr; }};

} // namespace

ShowWeaponsMenu* ShowWeaponsMenu::Instance() { return instance.get(); }

void ShowWeaponsMenu::onCreate() { instance = this; }

void ShowWeaponsMenu::onDestroy() {
    // A newer menu may already have registered itself, and its pointer must survive the end of
    // this one.
    if (instance.get() == this) instance = nullptr;
}

void ShowWeaponsMenu::showWeaponsOfType(const WeaponFilter& filter) {
    shownFilter = filter;
    for (const core::Handle<scene::Object>& cell : weaponsShowedList)
        if (cell) {
            // Cards out of view were deactivated by `onLateUpdate`, so a search without inactive
            // children would leave them unretired.
            if (auto* controller = cell->getInChildren<WeaponCardButtonController>(scene::Inactive::Include))
                controller->retire();
            cell->destroy();
        }
    weaponsShowedList.clear();
    pending_.clear();
    next_ = 0;
    if (const auto* owned = weapons::WeaponsOwnedData::Instance()) {
        if (owned->weaponRented.isRentedCreated && passesFilter(owned->weaponRented, filter)) pending_.push_back(-1);
        for (std::size_t i = 0; i < owned->weaponsOwnedList.size(); ++i)
            if (passesFilter(owned->weaponsOwnedList[i], filter)) pending_.push_back(static_cast<int>(i));
    }
    // With 30 weapons queued, 12 cards are made here, 12 in the next update and 6 in the one
    // after.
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
    // A cell whose builder returns null is dropped, but it still uses up its turn in the batch,
    // and its index is not tried again.
    for (; count > 0 && next_ < pending_.size(); --count, ++next_) {
        scene::Object& cell = world().create("WeaponCell", weaponsHolderInst.get());
        cell.add<ui::RectTransform>();
        WeaponCardButtonController* card = makeCard(cell);
        if (!card) {
            cell.destroy();
            continue;
        }
        const int index = pending_[next_];
        if (index < 0)
            card->createTheCardRentedWeapon();
        else
            card->createTheCard(index);
        weaponsShowedList.emplace_back(cell);
    }
}

void ShowWeaponsMenu::onLateUpdate() {
    const scene::Object* viewport = weaponsHolderInst ? weaponsHolderInst->parent() : nullptr;
    const auto* view = viewport ? viewport->get<ui::RectTransform>() : nullptr;
    if (!view) return;
    const core::Rect shown = view->screenBounds();
    // A row beyond each edge stays ready, so that a card never appears late at the edge of a fast scroll.
    const float margin = shown.size().y * kCullMarginShare;
    // For a view from y 100 to 500 the margin is 200, so the range is -100 to 700: a cell at 650
    // to 750 keeps its card active, one at 710 to 810 does not.
    const core::Rect near{shown.min - core::Vec2{0, margin}, shown.max + core::Vec2{0, margin}};
    for (const core::Handle<scene::Object>& cell : weaponsShowedList) {
        if (!cell || cell->childCount() == 0) continue;
        // The cell is measured, not the card, because the cell stays active and keeps its place in
        // the grid while its card is off.
        const auto* rect = cell->get<ui::RectTransform>();
        const core::Rect at = rect->screenBounds();
        const bool visible = at.max.y >= near.min.y && at.min.y <= near.max.y;
        scene::Object* card = cell->child(0);
        if (card->isActiveSelf() != visible) card->setActive(visible);
    }
}

} // namespace inventory
