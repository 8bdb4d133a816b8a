/*
 * Polls the hub and formats the texts anew at each update, keeping no state between them.
 */
#include "scenes/match/hud/HudReadouts.h"

#include <cmath>
#include <fmt/format.h>

namespace scenes::match::hud {

void HudReadouts::onUpdate() {
    if (!player) return;
    if (ammo)
        ammo->setText(fmt::format("<size=28>{}</size><size=20> / {}</size>", player->CurrentWeaponAmmoCount.get(),
                                  player->CurrentWeaponClipCount.get()));
    // Rounding up shows a remaining 0.004 as 1, not 0.
    if (health) health->setText(fmt::format("+ {}", static_cast<int>(std::ceil(player->Health.get() * 100))));
}

} // namespace scenes::match::hud
