#pragma once

#include "platform/core/Math.h"
#include "state/Vocabulary.h"

#include <string>
#include <vector>

// The weapon records and the authored entries of the catalogue. Pictures and textures are resource paths.
namespace weapons {

using state::SubWeaponModel;
using state::WeaponAttachableType;
using state::WeaponCategory;
using state::WeaponModel;
using state::WeaponTier;

// One weapon the player can own, rent, find in a case, pick up or see on a bot: a catalogue entry by name, with its
// stickers, attachments and history. Its text form is a `WeaponURL`.
struct WeaponGenerated {
    int uniqueID = 0;
    std::string uniqueName;
    WeaponTier tierOfWeapon = WeaponTier::Base;
    WeaponCategory categoryOfWeapon = WeaponCategory::Melee;
    WeaponModel modelOfWeapon = WeaponModel::Melee;
    SubWeaponModel subModelOfWeapon = SubWeaponModel::None;
    std::string attachablesOfWeaponUniqueName; // empty: no attachments
    std::vector<core::Vec2> stickersOnWeapon;   // x the place from 0, y the sticker number
    int dropFactorChance = 0;
    bool selected = false;
    bool isRentedCreated = false;
    int killsMade = 0;
    float addBP_Multiplier = 0;
    int playerLvlWhenWeaponWon = 1;
    std::string weaponURL;
};

struct AttachableWithSkinData {
    std::string displayName;
    WeaponAttachableType attachType = WeaponAttachableType::Silencer;
    std::string attachSkinSpriteImg;
    std::string attachTexturePath;
};

struct WeaponSkinData {
    std::string skinSpriteImg;
    core::Vec2 spritePosResized{0, 0};
    core::Vec2 spriteSizeResized{0, 0};
    std::string PathToTextureImg;
    std::vector<AttachableWithSkinData> attachablesSkinData;
};

// One sticker place of a model: the scale and offset of its sticker texture.
struct WeaponStikerData {
    core::Vec2 stickerTilingOnWeapon{1, 1};
    core::Vec2 stickerOffsetOnWeapon{0, 0};
};

// One catalogue entry: one skin of one model in one tier.
struct WeaponVisualData {
    std::string uniqueName;
    std::string displayName;
    int chanceFactorToWinWeapon = 0;
    float percentToDrop = 0;
    int bpMultiplier_from = 0; // tenths
    int bpMultiplier_to = 0;   // tenths, included
    WeaponCategory categoryOfWeapon = WeaponCategory::Melee;
    WeaponModel modelOfTheWeapon = WeaponModel::Melee;
    SubWeaponModel subModelOfTheWeapon = SubWeaponModel::None;
    WeaponSkinData skinOfTheWeapon;
    std::vector<WeaponStikerData> weaponStickersData;
};

// One entry of the sticker catalogue; its index is the sticker number.
struct StickerData {
    std::string uniqueNameOfSticker;
    std::string displayNameOfSticker;
    std::string stickerSpriteImg;
    std::string PathToTextureImg;
    float bpBonusPercent = 0;
};

struct WeaponAttachableData {
    std::string displayName;
    WeaponAttachableType attachableType = WeaponAttachableType::Silencer;
    std::string attachableDefaultTexturePath;
    std::string attachableSpriteImg;
    bool resizeTheWeaponSprite = false;
    core::Vec2 spritePos{0, 0};
    core::Vec2 spriteSize{0, 0};
};

// A set of attachable parts that a weapon can carry; one with no parts stands for none.
struct WeaponAttachablesCombination {
    std::string displayNameOfAttachableCombination;
    std::string uniqueNameOfAttachableCombination;
    int chanceFactorToWin = 0;
    float percentToDrop = 0;
    int bpMultiplier_from = 0;
    int bpMultiplier_to = 0;
    std::vector<WeaponAttachableData> weaponsAttachablesDataList;
};

struct WeaponAttachablesForModel {
    std::string weaponModelName;
    WeaponCategory categoryOfWeapon = WeaponCategory::Melee;
    WeaponModel modelOfWeapon = WeaponModel::Melee;
    SubWeaponModel subModelOfWeapon = SubWeaponModel::None;
    std::vector<WeaponAttachablesCombination> weaponsAttachablesCombinationList;
};

// The entries of one model within one tier and category.
struct WeaponCategoryList {
    std::string modelNameOfWeapon;
    WeaponModel modelOfWeapon = WeaponModel::Melee;
    SubWeaponModel subModelOfWeapon = SubWeaponModel::None;
    std::vector<WeaponVisualData> allWeaponsForTheModel;
};

// The entries of one tier, by category.
struct AllWeaponsFromAllTiers {
    std::vector<WeaponCategoryList> MeleeWeapons, PistolWeapons, HeavyWeapons, SMGWeapons, AssaultWeapons,
        SniperWeapons, EquipmentWeapons;
};

struct WeaponDataForGeneration {
    WeaponTier tierOfWeapon = WeaponTier::Common;
    int numbersToGenerate = 0;
};

struct WeaponModelAndSiluetteSprite {
    std::string displayName;
    WeaponModel modelOfWeapon = WeaponModel::Melee;
    SubWeaponModel subModelOfWeapon = SubWeaponModel::None;
    std::string spriteOfModel;
};

} // namespace weapons
