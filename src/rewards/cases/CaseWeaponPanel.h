#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapons/WeaponData.h"

#include <array>
#include <string>
#include <vector>

namespace weapons {
class HighPolyWeaponVisual;
class RotateObjectController;
class ShowHighPolyWeaponController;
} // namespace weapons

// What the reveal and the preview share: a panel that shows one weapon of a case as a turnable 3D model, with its
// tier's colour on the title bar, its model and skin name, and a card for each attachable of its combination. It
// fades in each time it is shown; its close fades it out and hides it, once.
namespace rewards::cases {

class CaseWeaponPanel : public scene::Behaviour {
public:
    core::Handle<ui::Image> upperBarBgImg;
    std::array<core::Color, 5> tierColors{}; // By weapon tier, Base to Special.
    core::Handle<ui::Text> weaponInfoTxt;
    core::Handle<weapons::RotateObjectController> RotateObjectControllerInst;
    core::Handle<weapons::ShowHighPolyWeaponController> ShowHighPolyWeaponControllerInst;
    core::Handle<scene::Object> attachablesScrollHolderInst, attachablesScrollerInst;
    std::string attachableCardPrefab;
    float alphaFadeTime = 0.3f;

    core::Handle<weapons::HighPolyWeaponVisual> weapon3D;
    std::vector<core::Handle<scene::Object>> attachablesObjectsList;
    bool isClosingStarted = false;

    // "AK47 Desert Hex", or the knife's kind for a knife: "Karambit Night".
    static std::string weaponInfoOf(const weapons::WeaponGenerated& weapon);

    void CloseThePopUp();
    void OnFadeOutFinished();

protected:
    void showWeapon(const weapons::WeaponGenerated& weapon);
    // What closing leads back to, once the fade has begun.
    virtual void closed() {}

    void onEnable() override;
    void onDisable() override;
};

} // namespace rewards::cases
