/*
 * Fills and closes a panel that presents one weapon: its 3D model, the cards of its attachables,
 * its tier colour and its name. `showWeapon` clears what the last weapon left before it builds the
 * new cards. Closing fades the panel out, and the end of that fade deactivates it.
 */
#include "rewards/cases/CaseWeaponPanel.h"

#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/World.h"
#include "rewards/cases/WeaponAttachableCardController.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/HighPolyWeaponVisual.h"
#include "weapons/RotateObjectController.h"
#include "weapons/ShowHighPolyWeaponController.h"

namespace rewards::cases {

namespace {

using menus::FadeAlphaCanvasGroup;

} // namespace

// The submodel's name is preferred and the model's is used when there is none. A weapon missing
// from its tier's list gives an empty text, which also clears the previous weapon's name.
std::string CaseWeaponPanel::weaponInfoOf(const weapons::WeaponGenerated& weapon) {
    for (const weapons::WeaponVisualData* entry : weapons::AllWeaponsVisualData::generatedList(weapon.tierOfWeapon)) {
        if (entry->uniqueName != weapon.uniqueName) continue;
        const std::string_view model = entry->subModelOfTheWeapon != weapons::SubWeaponModel::None
                                           ? core::nameOf(entry->subModelOfTheWeapon)
                                           : core::nameOf(entry->modelOfTheWeapon);
        return fmt::format("{} {}", model, entry->displayName);
    }
    return {};
}

void CaseWeaponPanel::showWeapon(const weapons::WeaponGenerated& weapon) {
    for (const core::Handle<scene::Object>& card : attachablesObjectsList)
        if (card) card->destroyNow();
    attachablesObjectsList.clear();
    object().setActive(true);
    if (ShowHighPolyWeaponControllerInst)
        weapon3D = ShowHighPolyWeaponControllerInst->setAndReturnWeapon_3D_Object(weapon);

    const bool hasCombination = !weapon.attachablesOfWeaponUniqueName.empty();
    if (attachablesScrollHolderInst) attachablesScrollHolderInst->setActive(hasCombination);
    const weapons::AllWeaponsVisualData* catalogue = weapons::AllWeaponsVisualData::Instance();
    if (hasCombination && catalogue && attachablesScrollerInst) {
        for (const weapons::WeaponAttachablesCombination* combination : catalogue->AllWeaponsAttachablesCombinations) {
            if (combination->uniqueNameOfAttachableCombination != weapon.attachablesOfWeaponUniqueName) continue;
            for (const weapons::WeaponAttachableData& attachable : combination->weaponsAttachablesDataList) {
                scene::Object* card = world().instantiate(attachableCardPrefab, attachablesScrollerInst.get());
                if (!card) continue;
                // Inactive children are searched too, so a card that starts hidden is still found.
                // One without a controller is destroyed at once, as it could not be filled.
                auto* controller = card->getInChildren<WeaponAttachableCardController>(scene::Inactive::Include);
                if (!controller) {
                    card->destroyNow();
                    continue;
                }
                controller->createTheCard(attachable.attachableSpriteImg, attachable.displayName);
                // Only cards in this list are removed by the next `showWeapon`; one left out would
                // stay beside the next weapon's.
                attachablesObjectsList.emplace_back(*card);
            }
        }
    }
    if (RotateObjectControllerInst && weapon3D) RotateObjectControllerInst->objToRotate = weapon3D->object();
    // Indexed by the tier's enum value, so `tierColors` needs an entry for each tier in enum
    // order.
    if (upperBarBgImg) upperBarBgImg->setColor(tierColors[static_cast<std::size_t>(weapon.tierOfWeapon)]);
    if (weaponInfoTxt) weaponInfoTxt->setText(weaponInfoOf(weapon));
}

void CaseWeaponPanel::onEnable() {
    // The event is shared by the fades and the handler cannot tell whose fade ended, so a leftover
    // subscription could let another fade deactivate this panel.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &CaseWeaponPanel::OnFadeOutFinished);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, object().get<ui::CanvasGroup>(), alphaFadeTime);
}

void CaseWeaponPanel::onDisable() {
    // Cleared here so that the panel can be closed again after it is next shown.
    isClosingStarted = false;
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &CaseWeaponPanel::OnFadeOutFinished);
}

void CaseWeaponPanel::CloseThePopUp() {
    if (weapon3D) weapon3D->object().setActive(false);
    auto* group = object().get<ui::CanvasGroup>();
    // A second press during the fade stops here, so neither the fade nor `closed` runs twice. The
    // 3D weapon is hidden before this check, even when the panel cannot fade.
    if (!group || !isActiveAndEnabled() || isClosingStarted) return;
    FadeAlphaCanvasGroup::fadeOutToClose(*this, *group, alphaFadeTime, isClosingStarted,
                                         &CaseWeaponPanel::OnFadeOutFinished);
    // Runs as soon as the fade has been started, while the panel is still active, not when the
    // fade ends.
    closed();
}

void CaseWeaponPanel::OnFadeOutFinished() { object().setActive(false); }

} // namespace rewards::cases
