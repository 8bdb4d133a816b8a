#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <functional>
#include <string>
#include <vector>

// The HUD's picture of the weapon in hand: one item per weapon, named as the weapon's object is, of which only the
// current weapon's shows. It follows the player's hub: when a `SetWeapon` ends it remembers the weapon index (1 for an
// end without one, unchanged for 0) and shows the item of the weapon now in hand, hiding the one before, so that a
// weapon without an item shows none. A death hides them all. While the player is dead, or while the game
// says so (`paused`, such as between two rounds), a change is not followed.
namespace first_person {

class PlayerEventHub;

class TouchWeaponPicker : public scene::Behaviour {
public:
    struct Item {
        std::string name;
        core::Handle<scene::Object> shown;
    };

    core::Handle<PlayerEventHub> player;
    std::vector<Item> items;
    std::function<bool()> paused;

    int weaponIndex() const { return weaponIndex_; }
    // The item showing, if any.
    const Item* shownItem() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void weaponChanged();
    void hideAll();

    int weaponIndex_ = 1;
    std::string shownName_;
};

} // namespace first_person
