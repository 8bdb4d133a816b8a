#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

#include <string>

namespace inventory {

class WeaponCardButtonController;
class EditWeaponMenuController;
class WeaponCatalogMenuController;

// The tooltip of a weapon card: the weapon's practice and multiplayer battle points and three actions (choose it,
// edit it, see its model's catalogue). It stands over the cards on a layer whose background closes it. Its panel
// stands beside the card, to the right of a card in the left half of the screen and to the left of one in the right
// half, aligned with the card's third of the screen, and it is always kept wholly on the screen, whatever its shape.
// An arrow on the panel's edge toward the card points at the card's middle. It fades in when shown and out when
// closed, by its close button, its background or one of its actions.
//
// The tooltip holds its card weakly: a list rebuilt under it (a choice, a sticker edit) destroys the card, and then
// its buttons only close it.
class WeaponToolTipHolderController : public scene::Behaviour {
public:
    core::Handle<scene::Object> panel; // Its rectangle is anchored at the bottom left of this object's.
    // The arrows on the panel's left and right edges, anchored at its bottom left; the one toward the card shows.
    core::Handle<scene::Object> arrowOnLeft, arrowOnRight;
    core::Handle<ui::Text> practiceText, multiplayerText;
    core::Handle<EditWeaponMenuController> EditWeaponMenuControllerInst;
    core::Handle<WeaponCatalogMenuController> WeaponCatalogMenuControllerInst;
    float alphaFadeTime = 0.3f;
    bool isClosingStarted = false;
    int speedToAdjustPos = 5;
    std::string currentQuadrant; // "UpperLeftQuadrant" ... "BottomRightQuadrant" of the card, empty before one.

    // The gap between the card and the panel, in canvas units: room for the arrow between them.
    static constexpr float kGap = 16;

    void setWeaponCardButtonInst(WeaponCardButtonController& card);
    void selectWeaponClicked();
    void editWeaponClicked();
    void WeaponCatalogClicked();
    void closeToolTip() { backgroundClickedToClosePopUp(); }
    void backgroundClickedToClosePopUp();
    void OnFadeOutFinished();

    // Where the panel settles for the card that it was opened for, in this object's canvas units from the bottom left.
    core::Vec2 panelTarget() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    void pointArrowAtCard(bool cardOnLeft, float cardMiddle);

    core::Handle<WeaponCardButtonController> card_;
    bool placed_ = false;
};

} // namespace inventory
