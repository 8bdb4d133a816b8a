/*
 * Places a weapon card's tooltip beside the card on each late update and closes it by a fade.
 * setWeaponCardButtonInst stores the card and fills the two point texts; onLateUpdate then reads
 * the card's rectangle, takes the resting place from panelTarget, moves the panel toward it and
 * has pointArrowAtCard set the arrow. The three actions hand the card or its weapon on and end in
 * backgroundClickedToClosePopUp, whose fade ends in OnFadeOutFinished. placed_ chooses between a
 * jump and an easing move, and isClosingStarted lets one closing run at a time.
 */
#include "inventory/WeaponToolTipHolderController.h"

#include "inventory/EditWeaponMenuController.h"
#include "inventory/InventoryRules.h"
#include "inventory/WeaponCardButtonController.h"
#include "inventory/WeaponCatalogMenuController.h"
#include "menus/FadeAlphaCanvasGroup.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace inventory {
namespace {

using menus::FadeAlphaCanvasGroup;

// Null for an empty handle as well as for an object without a rectangle, so callers test one
// pointer.
ui::RectTransform* rectOf(const core::Handle<scene::Object>& object) {
    return object ? object->get<ui::RectTransform>() : nullptr;
}

} // namespace

void WeaponToolTipHolderController::onEnable() {
    // The event is static, shared by the fades of that class. A subscription left from an earlier
    // closing could answer the end of this fade-in and hide the tooltip just shown.
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &WeaponToolTipHolderController::OnFadeOutFinished);
    FadeAlphaCanvasGroup::fadeInFromZero(*this, object().get<ui::CanvasGroup>(), alphaFadeTime);
}

void WeaponToolTipHolderController::onDisable() {
    // backgroundClickedToClosePopUp refuses to start while this flag is set, so a flag left true
    // would keep the next showing from closing.
    isClosingStarted = false;
    FadeAlphaCanvasGroup::FadeAlphaCanvsGrFinished.unsubscribe(this, &WeaponToolTipHolderController::OnFadeOutFinished);
    currentQuadrant.clear();
}

void WeaponToolTipHolderController::setWeaponCardButtonInst(WeaponCardButtonController& card) {
    card_ = &card;
    // On a hidden tooltip the next placement jumps to the card. On a visible one placed_ stays as
    // it is, so the panel glides over from the card before.
    if (!isActiveAndEnabled()) placed_ = false;
    const weapons::WeaponGenerated* weapon = card.weapon();
    // A card without a weapon is still kept for placing the panel; the texts then keep what they
    // showed before.
    if (!weapon) return;
    const bool hands = earnsNoBattlePoints(weapon->modelOfWeapon);
    if (practiceText) practiceText->setText(hands ? "0 BP" : battlePointsText(practiceBattlePoints(*weapon)) + " BP");
    if (multiplayerText)
        multiplayerText->setText(hands ? "0 BP" : battlePointsText(multiplayerBattlePoints(*weapon)) + " BP");
}

void WeaponToolTipHolderController::selectWeaponClicked() {
    // The choice may destroy the card. The closing that follows does not read card_, so it works
    // either way.
    if (card_) card_->selectThatWeapon();
    backgroundClickedToClosePopUp();
}

void WeaponToolTipHolderController::editWeaponClicked() {
    if (card_ && card_->weapon() && EditWeaponMenuControllerInst) {
        // A rented weapon is opened without an index; the others are found by their position among
        // the owned weapons.
        if (card_->isWeaponRented)
            EditWeaponMenuControllerInst->showWeaponRented();
        else
            EditWeaponMenuControllerInst->showWeaponFromWeaponsOwned(card_->numInAllWeaponsOwnedArr);
    }
    backgroundClickedToClosePopUp();
}

void WeaponToolTipHolderController::WeaponCatalogClicked() {
    const weapons::WeaponGenerated* weapon = card_ ? card_->weapon() : nullptr;
    if (weapon && WeaponCatalogMenuControllerInst)
        WeaponCatalogMenuControllerInst->showCatalogOfModel(weapon->modelOfWeapon, weapon->subModelOfWeapon);
    backgroundClickedToClosePopUp();
}

void WeaponToolTipHolderController::backgroundClickedToClosePopUp() {
    auto* group = object().get<ui::CanvasGroup>();
    // Further clicks during the fade are dropped, so they cannot start it again.
    if (!group || !isActiveAndEnabled() || isClosingStarted) return;
    FadeAlphaCanvasGroup::fadeOutToClose(*this, *group, alphaFadeTime, isClosingStarted,
                                         &WeaponToolTipHolderController::OnFadeOutFinished);
}

// The subscription and the closing flag are not reset here but in onDisable.
void WeaponToolTipHolderController::OnFadeOutFinished() { object().setActive(false); }

// Works in canvas units from the layer's bottom left. With a layer 1600 wide and a panel 400 wide,
// a card from x 100 to 300 puts the panel at 316, and one from 1300 to 1500 puts it at 884.
core::Vec2 WeaponToolTipHolderController::panelTarget() const {
    const auto* layer = object().get<ui::RectTransform>();
    const ui::RectTransform* box = rectOf(panel);
    const ui::RectTransform* cardRect = card_ ? card_->object().get<ui::RectTransform>() : nullptr;
    if (!layer || !box || !cardRect) return {0, 0};
    const core::Rect screen = layer->screenBounds();
    const core::Vec2 size = layer->size();
    // Both heights are used as divisors below, so a layer not yet laid out must stop here.
    if (screen.isEmpty() || size.y <= 0) return {0, 0};
    // A layer 900 units high over 1800 pixels gives 0.5, so a card edge 400 pixels above the
    // layer's bottom lies at 200 units. The same scale serves both axes.
    const float unitsPerPixel = size.y / screen.size().y;
    const core::Rect cardPixels = cardRect->screenBounds();
    const core::Rect card{(cardPixels.min - screen.min) * unitsPerPixel, (cardPixels.max - screen.min) * unitsPerPixel};
    const core::Vec2 panelSize = box->size();

    const bool left = card.centre().x < size.x / 2;
    // Rows count from the top while y grows upward. In 900 units, a centre at 700 gives 0.67, row
    // 0, and one at 450 gives 1.5, row 1. The clamp keeps a centre at or below the bottom edge in
    // row 2.
    const int row = std::clamp(static_cast<int>(3 * (1 - card.centre().y / size.y)), 0, 2);
    core::Vec2 at;
    at.x = left ? card.max.x + kGap : card.min.x - kGap - panelSize.x;
    // Upper row: tops level; middle: centres level; bottom: bottoms level.
    at.y = row == 0 ? card.max.y - panelSize.y : row == 1 ? card.centre().y - panelSize.y / 2 : card.min.y;
    // Wholly on the screen: a card at an edge pushes the panel in rather than letting it be cut.
    at.x = std::clamp(at.x, 0.0f, std::max(0.0f, size.x - panelSize.x));
    // The inner max keeps the upper limit from falling below zero, which std::clamp does not
    // allow; a panel higher than the layer rests at 0.
    at.y = std::clamp(at.y, 0.0f, std::max(0.0f, size.y - panelSize.y));
    return at;
}

void WeaponToolTipHolderController::onLateUpdate() {
    ui::RectTransform* box = rectOf(panel);
    // Once the card is gone the panel stays where it last stood, also while it fades out.
    if (!box || !card_) return;
    const auto* layer = object().get<ui::RectTransform>();
    const ui::RectTransform* cardRect = card_->object().get<ui::RectTransform>();
    // Before its first layout the layer has no size, and there is nothing to place the panel against.
    if (!layer || !cardRect || layer->size().y <= 0 || layer->screenBounds().isEmpty()) return;
    {
        // The same half and third tests as in panelTarget; change both together, or
        // currentQuadrant will disagree with where the panel stands.
        const core::Vec2 size = layer->size();
        const core::Vec2 centre = cardRect->screenBounds().centre() - layer->screenBounds().min;
        const float unitsPerPixel = size.y / std::max(layer->screenBounds().size().y, 1.0f);
        const bool left = centre.x * unitsPerPixel < size.x / 2;
        const int row = std::clamp(static_cast<int>(3 * (1 - centre.y * unitsPerPixel / size.y)), 0, 2);
        constexpr std::array<std::string_view, 3> rows{"Upper", "Middle", "Bottom"};
        currentQuadrant = std::string{rows[static_cast<std::size_t>(row)]} + (left ? "Left" : "Right") + "Quadrant";
    }
    const core::Vec2 target = panelTarget();
    // The panel eases into its place beside a newly touched card, and jumps there when the tooltip first shows.
    const float share = placed_ ? std::clamp(time().delta() * static_cast<float>(speedToAdjustPos), 0.0f, 1.0f) : 1;
    // At speed 5 and a frame of 0.02 s the share is 0.1: of 100 units left the panel covers 10,
    // then 9 of the next 90. The clamp to 1 keeps a long frame from overshooting.
    box->setAnchoredPosition(box->anchoredPosition() + (target - box->anchoredPosition()) * share);
    placed_ = true;

    const core::Vec2 size = layer->size();
    const float unitsPerPixel = size.y / std::max(layer->screenBounds().size().y, 1.0f);
    const core::Vec2 cardMiddle = (cardRect->screenBounds().centre() - layer->screenBounds().min) * unitsPerPixel;
    // Must follow the move, since the height is measured from the panel's new bottom: a card
    // middle at 700 with the panel at 600 gives 100. The arrow so keeps to the card while the
    // panel glides.
    pointArrowAtCard(cardMiddle.x < size.x / 2, cardMiddle.y - box->anchoredPosition().y);
}

void WeaponToolTipHolderController::pointArrowAtCard(bool cardOnLeft, float cardMiddle) {
    const ui::RectTransform* box = rectOf(panel);
    if (!box) return;
    const core::Handle<scene::Object>& shown = cardOnLeft ? arrowOnLeft : arrowOnRight;
    const core::Handle<scene::Object>& hidden = cardOnLeft ? arrowOnRight : arrowOnLeft;
    // Hidden before the other arrow is looked up, so a panel lacking that one does not keep an
    // arrow on the wrong side.
    if (hidden) hidden->setActive(false);
    ui::RectTransform* arrow = rectOf(shown);
    if (!arrow) return;
    shown->setActive(true);
    // The arrow stays on the panel's edge, clear of its rounded corners, when the panel was pushed in from an edge.
    const float half = arrow->size().y / 2;
    constexpr float kClearOfCorners = 8;
    const float low = half + kClearOfCorners;
    // For an arrow 20 high on a panel 300 high the range is 18 to 282. On a panel too low for both
    // margins high becomes low, which keeps the clamp's limits in order.
    const float high = std::max(box->size().y - half - kClearOfCorners, low);
    arrow->setAnchoredPosition({arrow->anchoredPosition().x, std::clamp(cardMiddle, low, high)});
}

} // namespace inventory
