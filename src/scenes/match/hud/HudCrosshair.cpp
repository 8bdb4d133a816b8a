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

// The hit marker's strokes lie on the diagonals beyond the bars, in canvas units: a kill's are longer, thicker and
// stand further out. The edge is this much wider than its stroke all round.
struct MarkerLook {
    float length, thickness, distance;
    core::Color colour;
};
constexpr MarkerLook kHit{14, 4, 19, {1, 1, 1, 1}};
constexpr MarkerLook kKill{20, 6, 23, {1, 0.16f, 0.12f, 1}};
constexpr float kEdge = 1.5f;
constexpr core::Color kMarkerEdge{0, 0, 0, 0.6f};
// A marker lands this much larger and settles to its size within this share of its time.
constexpr float kLandingGrowth = 0.35f;
constexpr float kLandingShare = 0.35f;
// The dynamic centre grows by a tenth for each unit the arms stand apart.
constexpr float kCentreGrowth = 0.1f;
constexpr core::Color kOnEnemyColor{1, 0, 0, 1};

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
    markerKill_ = isActivated && isKill;
    for (const Marker& marker : markers) {
        if (marker.stroke) {
            marker.stroke->setColor(markerKill_ ? kKill.colour : kHit.colour);
            if (auto* rect = marker.stroke->object().get<ui::RectTransform>())
                rect->setOffsets(core::Vec2{kEdge}, core::Vec2{-kEdge});
        }
        if (marker.edge) {
            marker.edge->setColor(kMarkerEdge);
            marker.edge->object().setActive(isActivated);
        }
    }
    placeMarker(isActivated ? kLandingGrowth : 0);
}

void HudCrosshair::placeMarker(float grown) {
    const MarkerLook& look = markerKill_ ? kKill : kHit;
    const std::array<core::Vec2, 4> corners{core::Vec2{-1, 1}, core::Vec2{1, 1}, core::Vec2{-1, -1}, core::Vec2{1, -1}};
    for (std::size_t index = 0; index < markers.size(); ++index) {
        if (!markers[index].edge) continue;
        scene::Object& edge = markers[index].edge->object();
        const core::Vec2 along = glm::normalize(corners[index]);
        if (auto* rect = edge.get<ui::RectTransform>()) {
            rect->setAnchoredPosition(along * look.distance * (1 + grown));
            rect->setSizeDelta(core::Vec2{look.length, look.thickness} * (1 + grown) + 2 * kEdge);
        }
        edge.setLocalEulerAngles({0, 0, glm::degrees(std::atan2(along.y, along.x))});
    }
}

void HudCrosshair::onEnable() {
    ::settings::ReorderShooterControls::setAlpha(object(), state::GlobalVars.crosshairButtonAlpha);
    restyle();
    deactivateHitMarker();
    combat::zr_Bullet::bodyHit.subscribe(this, [this](scene::Object&, bool killed) { showHit(killed); });
}

void HudCrosshair::onDisable() {
    combat::zr_Bullet::bodyHit.unsubscribe(this);
    // Back at rest; a transition still running carries the arms on when the crosshair comes back.
    spreadShown_ = 0;
    deactivateHitMarker();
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
    if (markerLeft_ <= 0) return deactivateHitMarker();
    const float landed = core::clamp01((markerSeconds - markerLeft_) / (markerSeconds * kLandingShare));
    placeMarker(kLandingGrowth * (1 - landed) * (1 - landed));
}

} // namespace scenes::match::hud
