#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapons/WeaponData.h"

#include <functional>

namespace inventory {

// One card of the weapons page: the weapon's tier, picture, model and skin names, whether it carries stickers,
// whether it is the one taken into matches for its model, and the battle points of one kill in practice and online.
// Touching it opens the tooltip; the tooltip's select button comes back to `selectThatWeapon`.
//
// A card lives until the next rebuild of the list; the index it holds is valid for that time.
class WeaponCardButtonController : public scene::Behaviour {
public:
    int numInAllWeaponsOwnedArr = -1;
    bool isWeaponRented = false;
    core::Handle<ui::Text> weaponModelNameText, weaponSkinNameText, bpMultiplierSP, bpMultiplierMP;
    core::Handle<scene::Object> isWeaponSelectedImage, stickersIconImage, rentedTimerHolder, attachablesMark;
    // Gives the card its tier's look and the weapon's picture; supplied by the page's builder.
    std::function<void(weapons::WeaponTier, const weapons::WeaponGenerated&)> showLook;

    void createTheCard(int numInAllWepnsOwned);
    void createTheCardRentedWeapon();
    void onWeaponCardClicked();
    void selectThatWeapon();

    // The card's weapon, or null once the list it indexes has changed under it or the card has been retired.
    const weapons::WeaponGenerated* weapon() const;

    // The card list retires its cards as it rebuilds: they are destroyed at the frame's end, and act no more.
    void retire() { retired_ = true; }

private:
    void fill(const weapons::WeaponGenerated& weapon);

    bool retired_ = false;
};

} // namespace inventory
