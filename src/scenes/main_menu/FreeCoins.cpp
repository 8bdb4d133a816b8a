/*
 * Puts a button at the foot of the page's content and builds a reward popup that starts hidden,
 * then joins the two through one controller. The controller is handed the button, the popup's root
 * and its text, and the button's click goes to it. Closing bypasses the controller: the popup's OK
 * and close buttons merely hide it, so the same popup can be shown again.
 */
#include "scenes/main_menu/FreeCoins.h"

#include "localization/LocalizeTextField.h"
#include "menus/FreeCoinsButtonController.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Parts.h"

namespace scenes::main_menu {

namespace {

namespace kit = scenes::kit;
using kit::Icon;
using kit::Theme;
using localization::localized;

constexpr core::Vec2 kRewardSize{480, 320};
constexpr float kCoinSize = 72;

// References into the popup's object tree, not owners: they are good only as long as the popup
// exists.
struct RewardParts {
    scene::Object& root;
    ui::Text& amount;
};

// The coin and the gold paid, or why nothing was.
RewardParts rewardPopup(scene::World& world) {
    kit::PopupParts popup = kit::popupFrame(world, "FreeCoinsReward", "Rewards", kRewardSize);
    localized(popup.title);
    scene::Object& coin = kit::uiObject(popup.body, "Coin");
    kit::placeAt(coin, {0.5f, 1}, {}, {kCoinSize, kCoinSize});
    kit::iconChild(coin, Icon::Coin, Theme::gold, kCoinSize);
    // Starts empty. The top inset is the coin's 72 plus a gap, so a note that wraps grows
    // downwards, away from the coin.
    ui::Text& amount = kit::labelChild(popup.body, "Amount", "",
                                       {.face = kit::Face::Title,
                                        .size = kit::TypeSize::Title,
                                        .horizontal = text::HorizontalAlign::Center,
                                        .vertical = text::VerticalAlign::Top,
                                        .wraps = true},
                                       {.top = kCoinSize + Theme::space(2)});
    // The note for an ad that paid nothing is a key of the localization table.
    amount.object().add<localization::LocalizeDynamicTextField>();
    kit::ButtonParts done =
        kit::mainActionButton(popup.actions, "CollectFreeCoins", "OK", Icon::Check, kit::kSecondaryWidth);
    localized(*done.label);
    // A handle rather than a reference, as the click handlers outlive this call: once the popup is
    // gone it tests false and a click does nothing.
    const core::Handle<scene::Object> self{popup.root};
    const auto hide = [self] {
        if (self) self->setActive(false);
    };
    done.button.onClick.subscribe(&done.button, hide);
    popup.close.button.onClick.subscribe(&popup.close.button, hide);
    popup.root.setActive(false);
    return {popup.root, amount};
}

} // namespace

void freeCoins(scene::Object& content) {
    kit::ButtonParts button = kit::mainActionButton(content, "FreeCoins", "FREE", Icon::Coin);
    localized(*button.label);
    kit::placeAt(button.object, {0.5f, 0}, {0, Theme::space(4)}, button.size);
    RewardParts reward = rewardPopup(content.world());
    auto& coins = content.addConfigured<menus::FreeCoinsButtonController>([&](menus::FreeCoinsButtonController& c) {
        c.rewardedAdButton = button.object;
        c.rewardedInfoPopUp = reward.root;
        c.rewardedCoinsNum = reward.amount;
    });
    button.button.onClick.subscribe(&coins, &menus::FreeCoinsButtonController::rewardedAdClicked);
}

} // namespace scenes::main_menu
