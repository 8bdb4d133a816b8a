/*
 * Fills a pop-up with the skins and single attachables of one model and kind, and fades it in and
 * out. `showCatalogOfModel` activates the page, empties both holders and refills them from the
 * catalogue. Closing goes from `CloseThePopUp` through a fade to `OnFadeOutFinished`, which
 * deactivates the page, and `onDisable` then clears the closing state. The finish event is shared
 * by the fade class, so the page has to take its handler off again.
 */
#include "inventory/WeaponCatalogMenuController.h"

#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/core/EnumNames.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/Object.h"
#include "weapons/AllWeaponsVisualData.h"
#include "weapons/WeaponsOwnedData.h"

#include <algorithm>

namespace inventory {
namespace {

using menus::FadeAlphaCanvasGroup;
using weapons::WeaponTier;

core::Handle<WeaponCatalogMenuController> instance;
const core::ResetOnRestart resetInstance{[] { instance = nullptr; }};

void clearChildren(const core::Handle<scene::Object>& holder) {
    if (!holder) return;
    // Counting down keeps the remaining indices valid even if a child leaves the holder at once.
    for (int i = holder->childCount() - 1; i >= 0; --i)
        holder->child(i)->destroy();
}

} // namespace

WeaponCatalogMenuController* WeaponCatalogMenuController::Instance() { return instance.get(); }

void WeaponCatalogMenuController::onCreate() { instance = this; }

void WeaponCatalogMenuController::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Ownership goes by the unique name alone and looks only at the owned list, so a rented weapon
// does not mark its skin as owned.
bool WeaponCatalogMenuController::isOwned(const weapons::WeaponVisualData& skin) {
    const auto* owned = weapons::WeaponsOwnedData::Instance();
    return owned && std::ranges::any_of(owned->weaponsOwnedList, [&](const weapons::WeaponGenerated& weapon) {
               return weapon.uniqueName == skin.uniqueName;
           });
}

void WeaponCatalogMenuController::showCatalogOfModel(weapons::WeaponModel model, weapons::SubWeaponModel kind) {
    object().setActive(true);
    clearChildren(skinsHolderInst);
    clearChildren(attachablesHolderInst);
    if (catalogHeaderTxt)
        catalogHeaderTxt->setText(
            std::string{kind != weapons::SubWeaponModel::None ? core::nameOf(kind) : core::nameOf(model)} + " Catalog");
    if (showSilhouette) showSilhouette(model, kind);
    // The order of the tiers here is the order of the cards, from base to special.
    if (skinsHolderInst && makeSkinCard)
        for (const WeaponTier tier :
             {WeaponTier::Base, WeaponTier::Common, WeaponTier::Rare, WeaponTier::Epic, WeaponTier::Special})
            for (const weapons::WeaponVisualData* entry : weapons::AllWeaponsVisualData::generatedList(tier))
                if (entry->modelOfTheWeapon == model && entry->subModelOfTheWeapon == kind)
                    makeSkinCard(*skinsHolderInst, tier, *entry, isOwned(*entry));
    const auto* catalogue = weapons::AllWeaponsVisualData::Instance();
    if (!catalogue || !attachablesHolderInst || !makeAttachableCard) return;
    for (const weapons::WeaponAttachablesForModel& entry : catalogue->weaponsAttachablesDataList)
        if (entry.modelOfWeapon == model && entry.subModelOfWeapon == kind)
            for (const weapons::WeaponAttachablesCombination& combination : entry.weaponsAttachablesCombinationList)
                if (combination.weaponsAttachablesDataList.size() == 1)
                    makeAttachableCard(*attachablesHolderInst, combination.weaponsAttachablesDataList.front());
}

void WeaponCatalogMenuController::onEnable() {
    // A handler left from an earlier fade-out could otherwise close the page as soon as the next
    // fade finishes.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &WeaponCatalogMenuController::OnFadeOutFinished);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, object().get<ui::CanvasGroup>(), alphaFadeTime);
}

void WeaponCatalogMenuController::CloseThePopUp() {
    auto* group = object().get<ui::CanvasGroup>();
    // The flag keeps a second tap from starting another fade while the first one runs.
    if (!group || !isActiveAndEnabled() || isClosingStarted) return;
    FadeAlphaCanvasGroup::fadeOutToClose(*this, *group, alphaFadeTime, isClosingStarted,
                                         &WeaponCatalogMenuController::OnFadeOutFinished);
}

void WeaponCatalogMenuController::OnFadeOutFinished() { object().setActive(false); }

void WeaponCatalogMenuController::onDisable() {
    // Without this reset a page closed once would return at the check in `CloseThePopUp` when it
    // is next opened, and stay open.
    isClosingStarted = false;
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &WeaponCatalogMenuController::OnFadeOutFinished);
}

} // namespace inventory
