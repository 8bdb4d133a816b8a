/*
 * Shows one weapon and applies sticker edits to its record. An entry point picks the weapon,
 * resetData clears what the last one left, and showStickers builds the cards and ends in
 * updateStickersController, which derives slot buttons, action buttons and points from the chosen
 * place and the selected sticker. Attaching edits at once, while changing and removing go through
 * ask and finish in an answer handler. All three end in saveReGeneratedWeapon, which stores the
 * record and rebuilds the cards. While question_ is set, the selecting and editing methods do
 * nothing.
 */
#include "inventory/EditWeaponMenuController.h"

#include "inventory/InventoryRules.h"
#include "inventory/ShowWeaponsMenu.h"
#include "inventory/StickerCardController_EditWeaponMenu.h"
#include "inventory/StickerSlotController.h"
#include "menus/FadeAlphaCanvasGroup.h"
#include "menus/QuestionPopUpController.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "state/GlobalVars.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/RotateObjectController.h"
#include "weapons/ShowHighPolyWeaponController.h"
#include "weapons/WeaponsOwnedData.h"

#include <fmt/format.h>

namespace inventory {
namespace {

using menus::FadeAlphaCanvasGroup;
using menus::QuestionPopUpController;
using state::GlobalVars;

constexpr std::string_view kNotEnoughStickers = "Not Enough Stickers!";

void setActive(const core::Handle<scene::Object>& object, bool active) {
    if (object) object->setActive(active);
}

// For lists of components: the whole object that carries each one is destroyed. Null entries are
// expected, since the sticker list keeps a gap where no card was made.
template <class List>
void destroyAll(List& list) {
    for (auto& entry : list)
        if (entry) entry->object().destroy();
    list.clear();
}

void destroyObjects(std::vector<core::Handle<scene::Object>>& list) {
    for (auto& entry : list)
        if (entry) entry->destroy();
    list.clear();
}

std::string points(float value) { return fmt::format("{:.2f}", value); }

} // namespace

// Looks the weapon up afresh on each call, and the rented flag wins over the index. The result
// points into the owned data, so callers fetch it when they need it and store only the index. Null
// means no owned data or an index outside the list, such as the initial -1.
weapons::WeaponGenerated* EditWeaponMenuController::shownWeapon() const {
    auto* owned = weapons::WeaponsOwnedData::Instance();
    if (!owned) return nullptr;
    if (isRentedShown) return &owned->weaponRented;
    if (numInWeaponsOwnedListArr < 0 || numInWeaponsOwnedListArr >= static_cast<int>(owned->weaponsOwnedList.size()))
        return nullptr;
    return &owned->weaponsOwnedList[static_cast<std::size_t>(numInWeaponsOwnedListArr)];
}

float EditWeaponMenuController::basePoints(const weapons::WeaponGenerated& weapon) {
    // Works on a copy, because clearing the stickers of the record itself would lose them.
    weapons::WeaponGenerated bare = weapon;
    bare.stickersOnWeapon.clear();
    return battlePointsFor(bare, GlobalVars.BP_BASE_MP);
}

float EditWeaponMenuController::currentPoints(const weapons::WeaponGenerated& weapon) {
    return battlePointsFor(weapon, GlobalVars.BP_BASE_MP);
}

// Points that one sticker adds, as a percentage of the bare weapon's points: with 1000 bare points
// and a 5 percent sticker it is 50. This fits battlePointsFor, which sums the percentages before
// applying them, so the part of one sticker does not depend on the others.
float EditWeaponMenuController::stickerPart(const weapons::WeaponGenerated& weapon, int sticker) {
    return basePoints(weapon) * stickerBonusPercent(sticker) / 100;
}

// What the sticker on the chosen place contributes now; 0 for an empty place, so that a gain
// worked out against it is simply the new sticker's part.
float EditWeaponMenuController::oldPart() const {
    const weapons::WeaponGenerated* weapon = shownWeapon();
    if (!weapon) return 0;
    const std::optional<int> old = stickerOnPlace(*weapon, stickerPosChoosed);
    return old ? stickerPart(*weapon, *old) : 0;
}

// Destroys the last weapon's cards and buttons and returns the choice to place 0 with no sticker
// selected. It leaves the index and the rented flag alone, as the callers set them before. The
// menu's own object is switched on last, once the old content is gone.
void EditWeaponMenuController::resetData() {
    destroyObjects(stickerPositionsButtonsList);
    destroyAll(stickersObjectsList);
    destroyObjects(attachablesObjectsList);
    stickerPosChoosed = 0;
    stickerPositionsForThisWeaponNum = 0;
    stickerSelectedNum = -1;
    setActive(ChangeStickerButton, false);
    setActive(RemoveStickerButton, false);
    setActive(AttachStickerButton, false);
    setActive(ChooseStickerLabel, true);
    object().setActive(true);
}

void EditWeaponMenuController::showWeaponFromWeaponsOwned(int numInWeaponsOwnedList) {
    // An open question refers to the weapon on show, so the weapon must not be swapped beneath it.
    if (question_) return;
    numInWeaponsOwnedListArr = numInWeaponsOwnedList;
    isRentedShown = false;
    const weapons::WeaponGenerated* weapon = shownWeapon();
    if (!weapon) return;
    resetData();
    setActive(stickersNotAvailableInst, false);
    showTheWeapon(*weapon);
    if (weapon->tierOfWeapon == weapons::WeaponTier::Base) {
        setActive(stickersNotAvailableInst, true);
        setActive(ChooseStickerLabel, false);
    }
    // Must be set before showStickers, which goes on to build one slot button per place from this
    // number. It is 0 for a Base weapon, and updateStickersController then hides the sticker
    // controls.
    stickerPositionsForThisWeaponNum = stickerPlacesOf(*weapon);
    showStickers();
}

// Skips showStickers, so no cards or slots are built, and writes the points itself because
// updateStickersController returns early for a rented weapon. The owned index keeps its old value
// but is ignored while isRentedShown is set.
void EditWeaponMenuController::showWeaponRented() {
    if (question_) return;
    isRentedShown = true;
    const weapons::WeaponGenerated* weapon = shownWeapon();
    if (!weapon || !weapon->isRentedCreated) return;
    resetData();
    setActive(stickersNotAvailableInst, true);
    setActive(ChooseStickerLabel, false);
    setActive(stickersControllerInst, false);
    showTheWeapon(*weapon);
    if (battlePointsText) battlePointsText->setText("Current: " + points(currentPoints(*weapon)) + "BP");
}

// Fills the parts common to owned and rented weapons: model, attachables, tier look and title.
// Without a model, weapon3D is null, the no-preview notice appears and the rotation controller is
// given nothing to turn.
void EditWeaponMenuController::showTheWeapon(const weapons::WeaponGenerated& weapon) {
    weapon3D = ShowHighPolyWeaponControllerInst ? ShowHighPolyWeaponControllerInst->setAndReturnWeapon_3D_Object(weapon)
                                                : nullptr;
    setActive(noPreviewInst, !weapon3D);
    const auto* catalogue = weapons::AllWeaponsVisualData::Instance();
    const bool attachables = !weapon.attachablesOfWeaponUniqueName.empty();
    setActive(attachablesScrollHolderInst, attachables);
    if (attachables && catalogue && attachablesScrollerInst && makeAttachableCard)
        for (const weapons::WeaponAttachablesCombination* combination : catalogue->AllWeaponsAttachablesCombinations)
            if (combination->uniqueNameOfAttachableCombination == weapon.attachablesOfWeaponUniqueName)
                for (const weapons::WeaponAttachableData& part : combination->weaponsAttachablesDataList)
                    if (makeAttachableCard(*attachablesScrollerInst, part))
                        attachablesObjectsList.emplace_back(
                            attachablesScrollerInst->child(attachablesScrollerInst->childCount() - 1));
    if (RotateObjectControllerInst) RotateObjectControllerInst->objToRotate = weapon3D ? &weapon3D->object() : nullptr;
    if (showTier) showTier(weapon.tierOfWeapon);
    if (const weapons::WeaponVisualData* entry = catalogueEntryOf(weapon))
        if (weaponInfoTxt) weaponInfoTxt->setText(weaponTitle(*entry));
}

// Rebuilds one card per catalogue sticker and drops the selection, which also refreshes the slots
// and buttons.
void EditWeaponMenuController::showStickers() {
    destroyAll(stickersObjectsList);
    const auto* catalogue = weapons::AllWeaponsVisualData::Instance();
    const int count = catalogue ? static_cast<int>(catalogue->allWeaponStickersDataList.size()) : 0;
    // Sized before filling so that a card's index equals its sticker number; stickerSelected
    // compares the two. Where the factory returns nothing, the entry stays null and the others
    // keep their positions.
    stickersObjectsList.resize(static_cast<std::size_t>(count));
    if (stickersScrollerInst && makeStickerCard)
        for (int k = count - 1; k >= 0; --k)
            if (StickerCardController_EditWeaponMenu* card = makeStickerCard(*stickersScrollerInst)) {
                card->createSticker(k, this);
                stickersObjectsList[static_cast<std::size_t>(k)] = card;
            }
    unSelectAllStickers();
}

// Redraws everything that depends on the chosen place and the selected sticker. It rebuilds the
// slot buttons from nothing each time, so callers only change the fields and call it.
void EditWeaponMenuController::updateStickersController() {
    destroyObjects(stickerPositionsButtonsList);
    const weapons::WeaponGenerated* weapon = shownWeapon();
    if (!weapon || isRentedShown) return;
    // The line is written first, so that a weapon without places never shows the last weapon's points.
    if (battlePointsText) battlePointsText->setText("Current: " + points(currentPoints(*weapon)) + "BP");
    if (stickerPositionsForThisWeaponNum == 0) {
        setActive(stickersControllerInst, false);
        setActive(stickersNotAvailableInst, true);
        setActive(ChooseStickerLabel, false);
        return;
    }
    setActive(stickersControllerInst, true);
    // With nothing selected this passes -1 as the sticker, and the call is still made, so the
    // model is told when a selection ends.
    if (weapon3D && stickerPosChoosed >= 0) weapon3D->representStickerOnPosition(stickerPosChoosed, stickerSelectedNum);
    for (int s = 0; s < stickerPositionsForThisWeaponNum && stickerPositionTabsHolder && makeSlotButton; ++s) {
        StickerSlotController* slot = makeSlotButton(*stickerPositionTabsHolder);
        if (!slot) continue;
        const std::optional<int> on = stickerOnPlace(*weapon, s);
        // An empty place is announced by the third argument; the 0 from value_or is then just a
        // filler and not sticker 0.
        slot->createStickerSlotButton(s, *this, !on, on.value_or(0), s == stickerPosChoosed);
        stickerPositionsButtonsList.emplace_back(slot->object());
    }
    // Filled and selected give four combinations, and exactly one of these four objects is shown
    // for each: attach, change, remove, or the label asking for a choice.
    const bool filled = stickerOnPlace(*weapon, stickerPosChoosed).has_value();
    const bool selected = stickerSelectedNum >= 0;
    setActive(AttachStickerButton, !filled && selected);
    setActive(ChangeStickerButton, filled && selected);
    setActive(RemoveStickerButton, filled && !selected);
    setActive(ChooseStickerLabel, !filled && !selected);
    if (selected) {
        // Takes the old sticker's part out of the current points and adds the new one's. With 1000
        // bare points, a 5 percent sticker in place and an 8 percent one selected, current is
        // 1050, the gain is 80 - 50 = 30, and new is 80 + (1050 - 50) = 1080, in green. A gain of
        // 0 is green too.
        const float part = stickerPart(*weapon, stickerSelectedNum);
        const float gain = part - oldPart();
        battlePointsText->setText(fmt::format("Current: {}BP\n<color={}>New: {}BP</color>",
                                              points(currentPoints(*weapon)), gain >= 0 ? "#00ff00" : "#ff0000",
                                              points(part + (currentPoints(*weapon) - oldPart()))));
    }
}

// Clears the other cards' selection and leaves the picked card's look alone. The number is stored
// before the refresh, which reads it.
void EditWeaponMenuController::stickerSelected(int numOfSticker) {
    if (question_) return;
    for (std::size_t k = 0; k < stickersObjectsList.size(); ++k)
        if (static_cast<int>(k) != numOfSticker && stickersObjectsList[k]) stickersObjectsList[k]->unSelectSticker();
    stickerSelectedNum = numOfSticker;
    updateStickersController();
}

void EditWeaponMenuController::unSelectAllStickers() {
    stickerSelectedNum = -1;
    for (auto& card : stickersObjectsList)
        if (card) card->unSelectSticker();
    updateStickersController();
}

// Keeps the selected sticker, so the refresh previews it on the new place.
void EditWeaponMenuController::chooseStickerSlot(int stickerSlotNum) {
    if (question_) return;
    stickerPosChoosed = stickerSlotNum;
    updateStickersController();
}

// Raises the flag that onUpdate watches, besides showing the notice.
void EditWeaponMenuController::showNotEnough() {
    isNotEnoughPopUpActiveted = true;
    if (notEnoughText) notEnoughText->setText(kNotEnoughStickers);
    setActive(NoKeysPopUpInst, true);
}

// Puts the selected sticker on the chosen place without asking. A weapon with 0 places is refused
// by the place test, since even place 0 is not below 0.
void EditWeaponMenuController::attachStickerOnPosition() {
    weapons::WeaponGenerated* weapon = shownWeapon();
    if (question_ || !weapon || stickerSelectedNum < 0 || stickerPosChoosed >= stickerPositionsForThisWeaponNum) return;
    if (!GlobalVars.checkIsThereSticker(stickerSelectedNum)) {
        showNotEnough();
        return;
    }
    setActive(successfulPopUpInst, true);
    GlobalVars.removeSticker(stickerSelectedNum);
    // A placed sticker is a pair of floats, place in x and sticker number in y: sticker 7 on place
    // 1 is stored as (1, 7). Readers cast both back to int.
    weapon->stickersOnWeapon.emplace_back(static_cast<float>(stickerPosChoosed),
                                          static_cast<float>(stickerSelectedNum));
    saveReGeneratedWeapon();
}

// Opens the pop-up and remembers in asked_ what it is about; returns false if one is already open
// or none could be made. The handler passed in stays subscribed until it unsubscribes itself or
// the menu is disabled.
bool EditWeaponMenuController::ask(std::string_view question, Edit edit,
                                   void (EditWeaponMenuController::*answered)(bool)) {
    if (question_) return false;
    scene::Object* popup = world().instantiate(menus::kQuestionPopUp);
    auto* controller = popup ? popup->get<QuestionPopUpController>() : nullptr;
    if (!controller) {
        // A pop-up without its controller could not be answered, so it is destroyed and question_
        // stays empty; otherwise the menu would remain locked.
        if (popup) popup->destroy();
        return false;
    }
    question_ = popup;
    asked_ = edit;
    controller->createQuestion(question);
    QuestionPopUpController::QuestionAnsweredEvent.subscribe(this, answered);
    return true;
}

void EditWeaponMenuController::changeStickerOnPosition() {
    const weapons::WeaponGenerated* weapon = shownWeapon();
    if (question_ || !weapon || stickerSelectedNum < 0) return;
    // Checked before asking, so the player is not asked about a sticker that is not in stock; the
    // answer handler checks again before it spends one.
    if (!GlobalVars.checkIsThereSticker(stickerSelectedNum)) {
        showNotEnough();
        return;
    }
    // A loss brings its own minus sign from the number, while the plus of a gain is written in the
    // text. Going from a 5 to a 3 percent sticker on 1000 bare points gives 30 - 50, shown as
    // -20.00.
    const float gain = stickerPart(*weapon, stickerSelectedNum) - oldPart();
    const std::string question =
        gain >= 0 ? fmt::format("Are you sure you want to remove the old sticker?\nReplacing it will increase weapon's "
                                "BP with <color=#00ff00>+{}BP</color>",
                                points(gain))
                  : fmt::format("Are you sure you want to remove the old sticker?\nRemoving it will reduce weapon's "
                                "BP with <color=#ff0000>{}BP</color>",
                                points(gain));
    ask(question, {stickerPosChoosed, stickerSelectedNum}, &EditWeaponMenuController::changeStickerOnPositionAnswered);
}

// Unsubscribes and clears question_ and asked_ before looking at the answer, so a refusal also
// unlocks the menu and no later answer can find an old edit.
void EditWeaponMenuController::changeStickerOnPositionAnswered(bool answer) {
    QuestionPopUpController::QuestionAnsweredEvent.unsubscribe(
        this, &EditWeaponMenuController::changeStickerOnPositionAnswered);
    question_ = nullptr;
    const std::optional<Edit> edit = std::exchange(asked_, std::nullopt);
    weapons::WeaponGenerated* weapon = shownWeapon();
    if (!answer || !edit || !weapon) return;
    if (!GlobalVars.checkIsThereSticker(edit->sticker)) {
        showNotEnough();
        return;
    }
    // Clears the place before the new pair is added; in the other order the new sticker would be
    // erased as well. Every pair on this place goes, including duplicates.
    std::erase_if(weapon->stickersOnWeapon, [&](const core::Vec2& s) { return static_cast<int>(s.x) == edit->place; });
    setActive(successfulPopUpInst, true);
    GlobalVars.removeSticker(edit->sticker);
    weapon->stickersOnWeapon.emplace_back(static_cast<float>(edit->place), static_cast<float>(edit->sticker));
    saveReGeneratedWeapon();
}

// Acts only with no sticker selected, the same condition under which the remove button is shown.
// The minus sign is part of the text here, because oldPart gives the loss as a positive amount for
// a positive bonus.
void EditWeaponMenuController::removeStickerOnPosition() {
    if (question_ || !shownWeapon() || stickerSelectedNum >= 0) return;
    ask(fmt::format("Are you sure you want to remove the old sticker?\nRemoving it will reduce weapon's BP with "
                    "<color=#ff0000>-{}BP</color>",
                    points(oldPart())),
        {stickerPosChoosed, -1}, &EditWeaponMenuController::removeStickerOnPositionAnswered);
}

void EditWeaponMenuController::removeStickerOnPositionAnswered(bool answer) {
    QuestionPopUpController::QuestionAnsweredEvent.unsubscribe(
        this, &EditWeaponMenuController::removeStickerOnPositionAnswered);
    question_ = nullptr;
    const std::optional<Edit> edit = std::exchange(asked_, std::nullopt);
    weapons::WeaponGenerated* weapon = shownWeapon();
    if (!answer || !edit || !weapon) return;
    // The sticker is used up: it does not go back to the stock.
    std::erase_if(weapon->stickersOnWeapon, [&](const core::Vec2& s) { return static_cast<int>(s.x) == edit->place; });
    saveReGeneratedWeapon();
}

// Common end of every edit; the sticker list must already be changed, since the record is
// generated from it. The closing showStickers makes new cards and clears the selection.
void EditWeaponMenuController::saveReGeneratedWeapon() {
    weapons::WeaponGenerated* weapon = shownWeapon();
    if (!weapon) return;
    saveRewrittenWeapon(*weapon);
    if (ShowWeaponsMenu* list = ShowWeaponsMenu::Instance()) list->refreshCurrentCategory();
    // The preview keeps its own copy of the record, so it is dressed again with the new stickers.
    if (weapon3D) weapon3D->setVisualsOnWeapon(*weapon);
    showStickers();
}

// Stops the fade under way first, so that two routines do not set the same alpha against each
// other. The caller must have checked that the holder exists and has a canvas group.
void EditWeaponMenuController::fadeControls(float to) {
    stopRoutine(controlsFade_);
    controlsFade_ = startRoutine(
        FadeAlphaCanvasGroup::alphaFadeTo(editWeaponUIHolder->get<ui::CanvasGroup>(), to, alphaFadeTime, {}, {}, true));
}

// Hides the controls while the model is held, to leave the view free. The flag lets only the first
// call of a press start a fade, and a closing menu starts none.
void EditWeaponMenuController::weaponTouchHolded() {
    if (isTouchHolded || !editWeaponUIHolder || !editWeaponUIHolder->get<ui::CanvasGroup>() || !isActiveAndEnabled() ||
        isClosingStarted)
        return;
    isTouchHolded = true;
    fadeControls(0);
}

void EditWeaponMenuController::weaponTouchReleased() {
    if (!isTouchHolded || !editWeaponUIHolder || !editWeaponUIHolder->get<ui::CanvasGroup>() || !isActiveAndEnabled() ||
        isClosingStarted)
        return;
    isTouchHolded = false;
    fadeControls(1);
}

void EditWeaponMenuController::onEnable() {
    setActive(editWeaponsMenuAlwaysOnTopInst, true);
    // OnFadeOutFinished switches the menu off, so a subscription left from an earlier close must
    // go before the fade-in starts, or the end of a fade could hide the menu just opened.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &EditWeaponMenuController::OnFadeOutFinished);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, object().get<ui::CanvasGroup>(), alphaFadeTime);
}

// The model is switched off at once, even when the checks below stop the fade; the rest of the
// menu fades out and OnFadeOutFinished then deactivates it. isClosingStarted bars a second close
// and is cleared in onDisable.
void EditWeaponMenuController::CloseThePopUp() {
    if (weapon3D) weapon3D->object().setActive(false);
    auto* group = object().get<ui::CanvasGroup>();
    if (!group || !isActiveAndEnabled() || isClosingStarted) return;
    FadeAlphaCanvasGroup::fadeOutToClose(*this, *group, alphaFadeTime, isClosingStarted,
                                         &EditWeaponMenuController::OnFadeOutFinished);
}

void EditWeaponMenuController::OnFadeOutFinished() { object().setActive(false); }

// Undoes whatever may be pending, however the menu was switched off. An open question is dropped
// without an edit; either handler may be the subscribed one, so both are removed.
void EditWeaponMenuController::onDisable() {
    QuestionPopUpController::QuestionAnsweredEvent.unsubscribe(
        this, &EditWeaponMenuController::changeStickerOnPositionAnswered);
    QuestionPopUpController::QuestionAnsweredEvent.unsubscribe(
        this, &EditWeaponMenuController::removeStickerOnPositionAnswered);
    if (question_) question_->destroy();
    question_ = nullptr;
    asked_.reset();
    setActive(editWeaponsMenuAlwaysOnTopInst, false);
    isClosingStarted = false;
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &EditWeaponMenuController::OnFadeOutFinished);
    // A finger still on the model when the menu closes never lifts here: the controls come back for next time.
    isTouchHolded = false;
    if (auto* group = editWeaponUIHolder ? editWeaponUIHolder->get<ui::CanvasGroup>() : nullptr) group->setAlpha(1);
    if (weapon3D) weapon3D->object().setActive(false);
}

// After a not-enough notice the menu stays until mainMenuOpenMenuNum is something other than 4,
// then closes. The flag is dropped first so that this happens once per notice.
void EditWeaponMenuController::onUpdate() {
    if (isNotEnoughPopUpActiveted && GlobalVars.mainMenuOpenMenuNum != 4) {
        isNotEnoughPopUpActiveted = false;
        CloseThePopUp();
    }
}

} // namespace inventory
