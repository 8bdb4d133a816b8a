/*
 * Polls the player's hub each frame for ammunition, health and armour, while hints arrive as
 * messages and then age in onUpdate. A global hint goes out again through the hub, so it ends in
 * OnMessage_HUDText like the others, which restarts the one clock behind the fade. The numbers are
 * written in single player only; the fade runs regardless.
 */
#include "scenes/match/hud/zr_SimpleHUDMobile_modified.h"

#include "platform/first_person/GlobalEventBus.h"
#include "platform/first_person/PlayerEventHub.h"
#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

#include <algorithm>
#include <cmath>

namespace scenes::match::hud {
namespace {

constexpr float kHintFadeInSeconds = 0.25f;
// A thousandth of a shown point, far above the error of a float share and far below anything a hit takes.
constexpr float kRoundingSlack = 1e-3f;

} // namespace

std::string zr_SimpleHUDMobile_modified::ammoText(int weaponIndex, int loaded, int spare) {
    // Below index 1 the counts passed in are ignored and the label reads 0/0.
    if (weaponIndex < 1) loaded = spare = 0;
    return fmt::format("<size=22>{}</size><size=16>/{}</size>", loaded, spare);
}

std::string zr_SimpleHUDMobile_modified::shareText(float share) {
    const float shown = share * 100;
    // Only a share of 0 or less reads 0; the floor of 1 below keeps a sliver such as 0.000005 at
    // 1, though the slack takes it under zero.
    if (shown <= 0) return "0";
    // Rounding up must not count the float's own error as a point: 1.0 - 0.7 is a hair above 0.3 and shows 30.
    return fmt::format("{}", std::max(1, static_cast<int>(std::ceil(shown - kRoundingSlack))));
}

void zr_SimpleHUDMobile_modified::onEnable() {
    HudOverlayBase::onEnable();
    first_person::GlobalEventBus::subscribe<scene::Object*, std::string>(
        "HUDText", this, [this](scene::Object* recipient, const std::string& text) {
            first_person::PlayerEventHub* hub = m_PlayerEventHandler.get();
            // A null recipient is accepted; any other must share the hub's root object, or the
            // hint is dropped.
            if (!hub || text.empty() || (recipient && &recipient->root() != &hub->object().root())) return;
            hub->HUDText.send(text);
        });
    if (HintsLabel) HintsLabel->setText("");
}

void zr_SimpleHUDMobile_modified::onDisable() {
    first_person::GlobalEventBus::unsubscribe("HUDText", this);
    HudOverlayBase::onDisable();
}

void zr_SimpleHUDMobile_modified::OnMessage_HUDText(const std::string& message) {
    if (!ShowTips || !HintsLabel) return;
    m_PickupMessageMobile = message;
    HintsLabel->setRichText(false);
    HintsLabel->setText(message);
    hintAge_ = 0;
}

void zr_SimpleHUDMobile_modified::onUpdate() {
    first_person::PlayerEventHub* hub = m_PlayerEventHandler.get();
    if (hub && state::GlobalVars.isSinglePlayer) {
        const float health = hub->Health.get();
        if (AmmoLabel_text && health > 0)
            AmmoLabel_text->setText(ammoText(hub->CurrentWeaponIndex.get(), hub->CurrentWeaponAmmoCount.get(),
                                             hub->CurrentWeaponClipCount.get()));
        if (HealthLabel_text) HealthLabel_text->setText(shareText(health));
        if (ArmorLabel_text) ArmorLabel_text->setText(shareText(hub->Armor.get()));
    }
    if (hintAge_ < 0 || !HintsLabel) return;
    hintAge_ += time().delta();
    // With FadeDuration 3, alpha reaches 1 at 0.25 s, 0.5 at 1.75 s and 0 at 3.25 s; the 1e-3
    // floor avoids dividing by a zero duration.
    const float alpha =
        hintAge_ < kHintFadeInSeconds
            ? hintAge_ / kHintFadeInSeconds
            : 1 - std::clamp((hintAge_ - kHintFadeInSeconds) / std::max(FadeDuration, 1e-3f), 0.0f, 1.0f);
    HintsLabel->setColor(HintsLabel->color().withAlpha(alpha));
    // Alpha is also 0 at age 0, so the age test keeps a frame of zero delta from clearing a fresh
    // hint.
    if (alpha <= 0 && hintAge_ >= kHintFadeInSeconds) {
        HintsLabel->setText("");
        hintAge_ = -1;
    }
}

} // namespace scenes::match::hud
