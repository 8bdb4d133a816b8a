#include "scenes/match/hud/HudCrosshair.h"

#include "combat/fire/WeaponFireControl.h"
#include "combat/fire/zr_Bullet.h"
#include "platform/first_person/WeaponSelector.h"
#include "platform/first_person/WeaponViewModel.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "settings/CrosshairPreview.h"
#include "settings/ReorderShooterControls.h"
#include "state/GlobalVars.h"

#include <algorithm>

namespace scenes::match::hud {
namespace {

// A tick is never drawn smaller than a pixel.
constexpr float kSmallest = 1;
// The hit marker's ticks sit on the diagonals, beyond the bars.
constexpr float kTickSize = 4;
constexpr float kTickDistance = 12;
constexpr core::Color kHitColor{1, 1, 1, 1};
constexpr core::Color kKillColor{1, 0, 0, 1};
// The dynamic centre grows by a tenth for each unit the arms stand apart.
constexpr float kCentreGrowth = 0.1f;
constexpr core::Color kOnEnemyColor{1, 0, 0, 1};

void place(ui::Image* image, core::Vec2 at, core::Vec2 size, core::Color color, bool shown) {
    if (!image) return;
    if (auto* rect = image->object().get<ui::RectTransform>()) {
        rect->setAnchoredPosition(at);
        rect->setSizeDelta(glm::max(size, core::Vec2{kSmallest}));
    }
    image->setColor(color);
    image->setEnabled(shown);
}

} // namespace

void HudCrosshair::restyle() {
    if (!shape) return;
    ::settings::CrosshairSettings drawn = ::settings::CrosshairSettings::fromStored(state::GlobalVars);
    drawn.gap += spreadShown_;
    ::settings::CrosshairPreview::draw(*shape, drawn);
    if (scene::Object* centre = shape->findChild("DynamicCenterImage"))
        centre->setLocalScale(core::Vec3{1 + kCentreGrowth * spreadShown_});
    if (aim && aim->highlighted()) ::settings::CrosshairPreview::paint(*shape, kOnEnemyColor);
}

void HudCrosshair::activateHitMarker(bool isActivated, bool isKill) {
    markerLeft_ = isActivated ? markerSeconds : 0;
    const std::array<core::Vec2, 4> corners{core::Vec2{-1, 1}, core::Vec2{1, 1}, core::Vec2{-1, -1}, core::Vec2{1, -1}};
    for (std::size_t index = 0; index < ticks.size(); ++index)
        place(ticks[index].get(), corners[index] * kTickDistance, core::Vec2{kTickSize},
              isKill ? kKillColor : kHitColor, isActivated);
}

void HudCrosshair::onEnable() {
    ::settings::ReorderShooterControls::setAlpha(object(), state::GlobalVars.crosshairButtonAlpha);
    restyle();
    for (const auto& tick : ticks)
        if (tick) tick->setEnabled(false);
    combat::zr_Bullet::bodyHit.subscribe(this, [this](scene::Object&, bool killed) { showHit(killed); });
}

void HudCrosshair::onDisable() {
    combat::zr_Bullet::bodyHit.unsubscribe(this);
    // Back at rest; a transition still running carries the arms on when the crosshair comes back.
    spreadShown_ = 0;
    markerLeft_ = 0;
    for (const auto& tick : ticks)
        if (tick) tick->setEnabled(false);
    restyle();
}

void HudCrosshair::followSpread() {
    if (!state::GlobalVars.isCrosshairDynamic) {
        spreadShown_ = 0;
        return;
    }
    const first_person::WeaponViewModel* weapon = weapons ? weapons->currentWeapon() : nullptr;
    const auto* shooter = weapon ? weapon->object().get<combat::WeaponFireControl>() : nullptr;
    if (!shooter) return;
    const float now = time().now();
    if (shooter->ProjectileSpread != lastSpreadValue) {
        _isLerping = true;
        _timeStartedLerping = now;
        lastSpreadValue = shooter->ProjectileSpread;
    }
    if (!_isLerping) return;
    // Each frame closes a growing share of what is left, so the bars ease out and arrive as the time is up.
    const float t = std::clamp((now - _timeStartedLerping) / std::max(timeTakenDuringLerp, 1e-4f), 0.0f, 1.0f);
    const float target = shooter->ProjectileSpread * static_cast<float>(spreadMultiplierFactor);
    spreadShown_ += t * (target - spreadShown_);
    if (t >= 1) _isLerping = false;
}

void HudCrosshair::onUpdate() {
    followSpread();
    // The editor may change the settings at any time; restyling is a handful of assignments.
    restyle();
    if (markerLeft_ <= 0) return;
    markerLeft_ -= time().delta();
    if (markerLeft_ <= 0) deactivateHitMarker();
}

} // namespace scenes::match::hud
