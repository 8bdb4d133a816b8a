#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"
#include "weapons/WeaponData.h"

#include <functional>
#include <optional>

namespace weapons {
class HighPolyWeaponVisual;
class RotateObjectController;
class ShowHighPolyWeaponController;
} // namespace weapons

namespace inventory {

class StickerCardController_EditWeaponMenu;
class StickerSlotController;

// The weapon edit menu: one weapon as a 3D model that the player turns by dragging, its name in its tier's look, its
// battle points and its attachables; for an owned weapon also every sticker of the catalogue with the number owned,
// one button per sticker place of its skin, a preview of the selected sticker on the chosen place, and the three
// edits: put a sticker on an empty place, replace the sticker of a filled one, remove it. A placed sticker is taken
// from the stock; a replaced or removed one is used up, so the player is asked first. Every edit rewrites the
// weapon's record, stores the owned weapons and saves.
//
// A question is modal and there is one at a time; its answer applies to the place and sticker that it asked about.
// Base weapons are not stored, so they take no stickers, and the rented weapon is only looked at.
class EditWeaponMenuController : public scene::Behaviour {
public:
    core::Handle<ui::Text> weaponInfoTxt, battlePointsText, notEnoughText;
    std::function<void(weapons::WeaponTier)> showTier; // The top bar's tier look.
    core::Handle<weapons::RotateObjectController> RotateObjectControllerInst;
    core::Handle<weapons::ShowHighPolyWeaponController> ShowHighPolyWeaponControllerInst;
    core::Handle<scene::Object> attachablesScrollHolderInst, attachablesScrollerInst, editWeaponUIHolder,
        stickersScrollerInst, stickersNotAvailableInst, stickersControllerInst, stickerPositionTabsHolder,
        AttachStickerButton, ChangeStickerButton, RemoveStickerButton, ChooseStickerLabel, successfulPopUpInst,
        editWeaponsMenuAlwaysOnTopInst, NoKeysPopUpInst, noPreviewInst;
    std::function<StickerCardController_EditWeaponMenu*(scene::Object& holder)> makeStickerCard;
    std::function<StickerSlotController*(scene::Object& holder)> makeSlotButton;
    std::function<bool(scene::Object& holder, const weapons::WeaponAttachableData&)> makeAttachableCard;

    core::Handle<weapons::HighPolyWeaponVisual> weapon3D;
    std::vector<core::Handle<scene::Object>> attachablesObjectsList, stickerPositionsButtonsList;
    std::vector<core::Handle<StickerCardController_EditWeaponMenu>> stickersObjectsList;
    int numInWeaponsOwnedListArr = -1;
    bool isRentedShown = false;
    int stickerPosChoosed = 0;
    int stickerPositionsForThisWeaponNum = 0;
    int stickerSelectedNum = -1;
    float alphaFadeTime = 0.3f;
    bool isClosingStarted = false;
    bool isNotEnoughPopUpActiveted = false;
    bool isTouchHolded = false;

    void showWeaponFromWeaponsOwned(int numInWeaponsOwnedList);
    void showWeaponRented();
    void stickerSelected(int numOfSticker);
    void unSelectAllStickers();
    void chooseStickerSlot(int stickerSlotNum);
    void attachStickerOnPosition();
    void changeStickerOnPosition();
    void removeStickerOnPosition();
    void weaponTouchHolded();
    void weaponTouchReleased();
    void CloseThePopUp();
    void OnFadeOutFinished();

    // The weapon shown, or null.
    weapons::WeaponGenerated* shownWeapon() const;
    bool isQuestionOpen() const { return static_cast<bool>(question_); }

    // Battle points as the menu shows them: always the online base.
    static float basePoints(const weapons::WeaponGenerated& weapon);
    static float currentPoints(const weapons::WeaponGenerated& weapon);
    static float stickerPart(const weapons::WeaponGenerated& weapon, int sticker);
    float oldPart() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    struct Edit {
        int place;
        int sticker; // -1 for a removal.
    };

    void resetData();
    void showTheWeapon(const weapons::WeaponGenerated& weapon);
    void showStickers();
    void updateStickersController();
    void changeStickerOnPositionAnswered(bool answer);
    void removeStickerOnPositionAnswered(bool answer);
    void saveReGeneratedWeapon();
    void showNotEnough();
    bool ask(std::string_view question, Edit edit, void (EditWeaponMenuController::*answered)(bool));
    void fadeControls(float to);

    core::Handle<scene::Object> question_;
    std::optional<Edit> asked_;
    scene::RoutineHandle controlsFade_;
};

} // namespace inventory
