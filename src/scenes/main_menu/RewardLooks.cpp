/*
 * Turns case tiers into theme colours and tags labels for translation, handing back the same text
 * so that calls can be nested.
 */
#include "scenes/main_menu/RewardLooks.h"

#include "localization/LocalizeTextField.h"
#include "platform/scene/Object.h"
#include "scenes/kit/Theme.h"

namespace scenes::main_menu {

core::Color caseTierColor(state::CaseTier tier) {
    // The kit's tiers are shifted by one: case tier 0 becomes kit tier 1.
    return kit::Theme::tier(static_cast<kit::Tier>(static_cast<int>(tier) + 1));
}

ui::Text& localizedText(ui::Text& text) {
    text.object().add<localization::LocalizeTextField>();
    return text;
}

ui::Text& dynamicText(ui::Text& text) {
    text.object().add<localization::LocalizeDynamicTextField>();
    return text;
}

} // namespace scenes::main_menu
