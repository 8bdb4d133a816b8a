#pragma once

#include "inventory/InventoryRules.h"
#include "platform/scene/Behaviour.h"

#include <functional>

namespace inventory {

class WeaponCardButtonController;
class WeaponToolTipHolderController;

// The card list of the weapons page: the rented weapon first when there is one, then the owned weapons in their
// order, those that pass the filter. It keeps the filter last shown so that a change of choice or stickers rebuilds
// the same list. Cards come from `makeCard`, which the page's builder supplies; they are made a batch a frame, so that
// a big collection opens at once and fills in while the player looks. Each card stands in a cell of the grid, and
// only the cards of cells in or near the view are active, so that a long list costs a frame no more than a short one.
class ShowWeaponsMenu : public scene::Behaviour {
public:
    core::Handle<scene::Object> weaponsHolderInst;
    std::function<WeaponCardButtonController*(scene::Object& holder)> makeCard;
    core::Handle<WeaponToolTipHolderController> ToolTipHolderInst;
    core::Handle<scene::Object> ToolTipInst;
    std::vector<core::Handle<scene::Object>> weaponsShowedList; // The cells, in list order.
    WeaponFilter shownFilter;

    // Cards made in one frame: the first batch fills the screen, the rest follow within a few frames.
    static constexpr int kCardsPerFrame = 12;
    // The share of the view's height beyond each edge within which cards stay active.
    static constexpr float kCullMarginShare = 0.5f;

    static ShowWeaponsMenu* Instance();

    void showWeaponsOfType(const WeaponFilter& filter);
    void refreshCurrentCategory() { showWeaponsOfType(WeaponFilter{shownFilter}); }

    // Cards that are still to be made for the list shown.
    int pendingCards() const { return static_cast<int>(pending_.size() - next_); }

protected:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void makeCards(int count);

    std::vector<int> pending_; // Owned indices, -1 for the rented weapon.
    std::size_t next_ = 0;
};

} // namespace inventory
