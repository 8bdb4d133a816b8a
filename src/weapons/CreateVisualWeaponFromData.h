#pragma once

#include "platform/core/Random.h"
#include "platform/scene/Behaviour.h"
#include "weapons/ConnectSubmodelWeaponWithSceneObject.h"

#include <optional>

namespace weapons {

// The first-person weapon's dresser, one on each model object the player can hold, the two pairs of hands included.
// Each time the object is enabled it decides which weapon of its model the player holds (a picked-up one, else the
// rented one, else the base weapon when none is chosen, else the chosen owned one) and dresses the model from that
// record: the kind shown, the attachables, the skin and up to four stickers, a knife kind's clips and sounds, and the
// weapon's battle-point values in `GlobalVars`. The hands leave those values to the weapon dressed before.
//
// Every dressing starts clean: a record whose entry, skin or stickers cannot be found shows the base texture and no
// stickers, never the previous weapon's. A sticker whose place the entry does not have, or whose number the sticker
// catalogue does not have, stays on the weapon but is neither drawn nor counted.
class CreateVisualWeaponFromData : public scene::Behaviour {
public:
    WeaponModel modelOfWeapon = WeaponModel::Melee;
    std::vector<ConnectSubmodelWeaponWithSceneObject> subModelsOfWeapon;
    int subModelNumInArrChoosed = 0;
    bool isWeaponOwned = false; // The owned or the rented weapon.
    int indexInWeaponsOwnedArr = 0;
    std::string TexturePath;
    std::string BaseTexturePath; // Shown when the skin does not load.
    int defaultWeaponInBaseClassIndex = 0;
    std::vector<AttachableWithSkinData> attachSkinsDataList;
    WeaponGenerated weaponPickedGenerated;
    float bpPercentBonus_stickers = 0;
    float bpPoints = 0;
    int playerLvlWhenWon = 0;
    std::vector<core::Vec2> listOfStickersOnWeapon; // x the place, y the sticker number
    std::vector<WeaponStikerData> wpnStickerData;

    // The kills of the weapon in hand as its own record counts them: the owned weapon's, or the rented weapon's;
    // none for a picked-up or base weapon.
    std::optional<int> killsOfWeaponInHand() const;

    // Whether the last dressing showed the model's base weapon: no owned, rented or picked-up record.
    bool showsBaseWeapon() const { return source_ == Source::Base; }

    // Draws the next attack of a knife kind that has several.
    void playerFiredWithWeapon();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    enum class Source { Base, Picked, Rented, Owned };

    bool isHands() const;
    void startClean();
    void activateSubWeaponOwned(const WeaponGenerated& weapon, bool isRented);
    void activateSubWeaponBase();
    void activateSubWeaponPicked(const std::string& weaponUrl);
    void getSkinTexturePathWeaponOwned(WeaponTier tierOfWeapon, std::string_view uniqueNameOfWeapon, bool keepPlaces);
    void setSkinTextureOnWeapon();
    void setAnimationsOnSubWeapon();
    void setBattlePoints(float multiplier, int level, const std::vector<core::Vec2>& stickers);

    Source source_ = Source::Base;
    core::Random random_{0};
};

} // namespace weapons
