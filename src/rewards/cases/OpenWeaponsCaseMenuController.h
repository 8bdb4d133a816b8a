#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Color.h"
#include "platform/render/EffectColorTinter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Vocabulary.h"

#include <array>
#include <string>
#include <vector>

namespace weapons {
class RotateObjectController;
}

// The opening screen of one case: its tier's look (name, colour, 3D case and key, the effects tinted), one card a
// weapon with its chance, and the open button. Opening spends a key of the case's tier (the spending is saved with
// the reveal, not before), turns the key, opens the lid in a burst of light and particles, draws the winner with
// the weights the cards show, and hands over to the reveal, which grants the weapon once. Without a key the screen
// closes and the no-key popup shows. Input stays covered from the press until the lid has closed again; presses
// while the screen closes or opens are ignored.
//
// The case's animator plays "Case_Open", then "Close Lid" and back to "CaseAnimator"; the key's turns on
// "isOpeningCase".
namespace rewards::cases {

class OpenWeaponsCaseMenuController : public scene::Behaviour {
public:
    core::Handle<scene::Object> weaponsHolderInst;
    std::string weaponBtnIconPrefab;
    core::Handle<ui::Image> caseImage;
    core::Handle<ui::Text> caseTypeNameTxt;
    // By case tier, Common to Special.
    std::array<core::Color, state::kOwnedTierCount> tierColors{};
    std::vector<core::Handle<render::EffectColorTinter>> particleSystems;
    core::Handle<scene::Object> caseObject;
    std::vector<core::Handle<render::Renderer>> caseMeshesToChangeTexture, keyMeshesToChangeTexture;
    core::Handle<scene::Object> keyObject;
    core::Handle<scene::Object> unlockCaseParticlesEffect, coverAllButtonsInst, noKeysPopUp;
    core::Handle<ui::Button> openButton; // Shows its disabled look while an opening runs.
    core::Handle<weapons::RotateObjectController> touchRotationControllerInst;
    std::string openingSound; // A recipe, played as the lid opens.
    float alphaFadeTime = 0.3f;

    int numInAllCases = 0;
    int weaponNumInThisCase = 0;
    float commonItemFactor = 1, rareItemFactor = 1, epicItemFactor = 1, specialItemFactor = 1;
    std::vector<int> chancesToWinWeaponList;
    std::vector<float> percentageToWinWeaponList;
    std::vector<core::Handle<scene::Object>> weaponsShowedList;
    core::Quat caseOriginalRotation{1, 0, 0, 0};
    bool isCaseRotationDefaultSetted = false;
    bool startRotatingToDefault = false;
    bool isClosingStarted = false;

    static constexpr float kKeyTurnSeconds = 1;
    static constexpr float kDrawPause = 0.1f;
    static constexpr float kReturnRate = 5; // Of the way back to the resting pose a second.

    void showWeaponsInTheCase(int numInAllCasesList);
    void calculateChancesToWin();
    void openTheCase();
    void closeMenu();
    void canOpenTheCase();
    void caseOpeningAnimFinished();
    void OnFadeOutFinished();

    // From the press that spent the key until the lid has closed again.
    bool isOpening() const { return isOpening_; }

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    scene::Routine startOpeningCase();
    scene::Routine checkAnimFinished();
    scene::Routine checkAnimRestarted();
    animation::Animator* caseAnimator() const;
    animation::Animator* keyAnimator() const;
    void showRenderers(bool shown);
    void recordRestingRotation();

    bool isOpening_ = false;
    bool isRevealGiven_ = false;
};

} // namespace rewards::cases
