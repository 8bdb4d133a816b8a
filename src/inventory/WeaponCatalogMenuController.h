#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"
#include "weapons/WeaponData.h"

#include <functional>

namespace inventory {

// The catalogue of one model (for knives, one kind): every skin of it in every tier, Base first, each tier in
// catalogue order; a skin that the player owns shows its picture and name, any other a question mark in its tier's
// colour and "Unknown". Below, the single attachables that the model can carry. It changes nothing and saves nothing.
class WeaponCatalogMenuController : public scene::Behaviour {
public:
    core::Handle<ui::Text> catalogHeaderTxt;
    core::Handle<scene::Object> skinsHolderInst, attachablesHolderInst;
    // Make one card under the holder; false when none was made.
    std::function<bool(scene::Object& holder, weapons::WeaponTier, const weapons::WeaponVisualData&, bool owned)>
        makeSkinCard;
    std::function<bool(scene::Object& holder, const weapons::WeaponAttachableData&)> makeAttachableCard;
    std::function<void(weapons::WeaponModel, weapons::SubWeaponModel)> showSilhouette;
    float alphaFadeTime = 0.3f;
    bool isClosingStarted = false;

    static WeaponCatalogMenuController* Instance();

    void showCatalogOfModel(weapons::WeaponModel modelOfWeapon, weapons::SubWeaponModel subModelOfWeapon);
    void CloseThePopUp();
    void OnFadeOutFinished();

    // Whether some owned weapon (the rented one aside) has the skin.
    static bool isOwned(const weapons::WeaponVisualData& skin);

protected:
    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace inventory
