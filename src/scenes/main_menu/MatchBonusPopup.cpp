/*
 * Builds the popup that offers a battle-point bonus for watching an advertisement before a match,
 * and leaves it hidden. Its two states, the offer and the approval, are groups over the same place
 * in one frame. Their buttons call the play menu's controller, which also receives the popup's
 * root and the approval group, so the controller must exist before matchBonusPopup is called.
 */
#include "scenes/main_menu/MatchBonusPopup.h"

#include "localization/LocalizeTextField.h"
#include "menus/SinglePlayerMenuController.h"
#include "platform/ui/StackLayout.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Parts.h"

namespace scenes::main_menu {

namespace {

constexpr core::Vec2 kPopupSize{640, 400};
constexpr float kIconSize = 72;

namespace kit = scenes::kit;
using kit::Icon;
using kit::Theme;
using localization::localized;

struct StateParts {
    scene::Object& group;
    scene::Object& buttons;
};

// One state of the popup over its body and its row of actions: an icon, a message and the state's own buttons along
// the bottom, so that each state shows only its own buttons.
StateParts state(const kit::PopupParts& popup, std::string_view name, Icon icon, core::Color colour,
                 std::string_view message) {
    scene::Object& group = kit::uiObject(popup.frame, name);
    const ui::RectTransform& body = *popup.body.get<ui::RectTransform>();
    // The group hangs on the frame, not on the body, so that its buttons can sit near the frame's
    // bottom edge while its other sides follow the body. Offsets from the right and top edges are
    // negative inwards and the insets are positive, hence the signs: an offsetMax x of -24 becomes
    // a right inset of 24.
    kit::fill(group, {.left = body.offsetMin().x,
                      .right = -body.offsetMax().x,
                      .top = -body.offsetMax().y,
                      .bottom = Theme::space(3)});
    scene::Object& iconHolder = kit::uiObject(group, "Icon");
    kit::placeAt(iconHolder, {0.5f, 1}, {0, -Theme::space(1)}, {kIconSize, kIconSize});
    kit::iconChild(iconHolder, icon, colour, kIconSize);
    localized(kit::labelChild(group, "Message", message,
                              {.face = kit::Face::Sentence,
                               .size = kit::TypeSize::Body,
                               .horizontal = text::HorizontalAlign::Center,
                               .vertical = text::VerticalAlign::Top,
                               .wraps = true},
                              {.left = Theme::space(2),
                               .right = Theme::space(2),
                               .top = kIconSize + Theme::space(3),
                               .bottom = Theme::touchTarget + Theme::space(2)}));
    scene::Object& buttons = kit::uiObject(group, "Buttons");
    kit::alongBottom(buttons, Theme::touchTarget);
    auto& row = buttons.add<ui::RowLayout>();
    row.setSpacing(Theme::space(2));
    // Aligned to the right, so that a state's last button, its main action, stands at the right
    // end of the row.
    row.setChildAlignment({1, 0.5f});
    return {group, buttons};
}

kit::ButtonParts button(kit::ButtonParts parts) {
    localized(*parts.label);
    // The size the button was made with is passed on as its preferred size, for the row that lays
    // it out.
    kit::setPreferredSize(parts.object, parts.size);
    return parts;
}

} // namespace

void matchBonusPopup(scene::World& world, menus::SinglePlayerMenuController& menu) {
    kit::PopupParts popup = kit::popupFrame(world, "RewardedAdBeforeGamePopUp", "TRIPLE BATTLE POINTS!", kPopupSize);
    localized(popup.title);
    // Closing after an approved ad would drop the bonus just won, so the popup closes only by its own buttons.
    popup.close.object.setActive(false);

    const StateParts offer = state(popup, "DoubleCoins_BG", Icon::Play, Theme::mainAction,
                                   "Watch a short video advertisement to triple your BATTLE POINTS earnings!");
    kit::ButtonParts close = button(kit::secondaryButton(offer.buttons, "DeclineBonus", "Close"));
    close.button.onClick.subscribe(&menu, &menus::SinglePlayerMenuController::rewardedPopUpClosed);
    kit::ButtonParts watch = button(kit::mainActionButton(offer.buttons, "WatchAd", "WATCH", Icon::Play));
    watch.button.onClick.subscribe(&menu, &menus::SinglePlayerMenuController::rewardedPopUpClicked);

    const StateParts approved = state(popup, "Approved", Icon::Check, Theme::good, "Triple Battle Points");
    kit::ButtonParts play = button(kit::mainActionButton(approved.buttons, "StartWithBonus", "PLAY", Icon::Play));
    play.button.onClick.subscribe(&menu, &menus::SinglePlayerMenuController::rewardedAdWatchedStartTheGame);
    // The offer stays active and the approval starts hidden; both cover the same area and would
    // otherwise be drawn over each other.
    approved.group.setActive(false);

    menu.RewardedAdBeforeGamePopUp = popup.root;
    menu.RewardedAdDoubleInGameApprovedPopUp = approved.group;
    // Only the root is switched off here, so activating it brings up the offer while the approval
    // stays off.
    popup.root.setActive(false);
}

} // namespace scenes::main_menu
