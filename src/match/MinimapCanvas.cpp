/*
 * Keeps the map picture centred on the player and places the markers that report to it. onUpdate()
 * refreshes the player's handle, the local team and the picture; markers are not visited there but
 * call checkIn() from their own updates, and it hides or positions the caller. Both paths derive
 * their scale from radarDistance × scale and innerMapRadius(), so a change to one has to be
 * matched in the other. The entry in GlobalFindObjects is set on creation, restored in onUpdate()
 * when empty and released on destruction.
 */
#include "match/MinimapCanvas.h"

#include "match/GlobalFindObjects.h"
#include "match/MinimapMarker.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "state/GlobalVars.h"

namespace match {
namespace {

// Offsets up to this length count as no direction at all: checkIn() then puts the marker at the
// centre, since normalising a zero vector gives NaN.
constexpr float kLeastDirection = 1e-5f;

// Anything but "Team2", an unset choice included, counts as team 1.
int teamOfChoice() { return state::GlobalVars.teamChoosed == "Team2" ? 2 : 1; }

} // namespace

void MinimapCanvas::onCreate() {
    takePlayer();
    if (!rect) rect = object().get<ui::RectTransform>();
    if (!innerMap || !arrow || !markerGroup) core::logError("the minimap lacks its map, its arrow or its markers");
    GlobalFindObjects::minimapInst = &object();
}

// The entry is cleared only if it still names this object, so destroying an old minimap leaves a
// newer registration in place.
void MinimapCanvas::onDestroy() {
    if (GlobalFindObjects::minimapInst.get() == &object()) GlobalFindObjects::minimapInst = nullptr;
}

bool MinimapCanvas::takePlayer() {
    if (!playerTransform) playerTransform = GlobalFindObjects::playerGameObjectInst;
    return static_cast<bool>(playerTransform);
}

float MinimapCanvas::innerMapRadius() const { return innerMap ? innerMap->sizeDelta().x / 2 : 0; }

// Height is ignored: a marker straight above the player is at distance 0.
float MinimapCanvas::distanceToPlayer(core::Vec3 position) const {
    if (!playerTransform) return 0;
    const core::Vec3 at = playerTransform->position();
    return glm::length(core::Vec2{position.x - at.x, position.z - at.z});
}

void MinimapCanvas::onUpdate() {
    if (panel && shownWith) panel->setActive(shownWith->isActive());
    if (!takePlayer()) return;
    if (!GlobalFindObjects::minimapInst) GlobalFindObjects::minimapInst = &object();
    localTeam = teamOfChoice();
    // Whole degrees, for the same reason as the whole pixels below.
    const float yaw = std::round(playerTransform->eulerAngles().y);
    if (rotateMap) {
        if (innerMap) innerMap->object().setLocalEulerAngles({0, 0, yaw});
        if (arrow) arrow->object().setLocalEulerAngles({});
    } else if (arrow) {
        arrow->object().setLocalEulerAngles({0, 0, -yaw});
    }
    // The picture slides so that the player's place on it lies at the centre; the screen's y runs along the map's z.
    const float range = radarDistance * scale;
    // A zero range would divide by zero below. With an inner map 200 pixels wide and a range of 30
    // m, a metre takes 100 / 30 = 3.33 pixels, so a player at x = 30, z = 0 slides the picture to
    // -100, 0.
    if (mapPicture && range > 0) {
        const float pixelsPerMetre = innerMapRadius() / range;
        const core::Vec3 at = playerTransform->position();
        mapPicture->setSizeDelta(mapSize * pixelsPerMetre);
        // Whole pixels: crisper, and the panel is drawn again only when something moved by one.
        mapPicture->setAnchoredPosition(glm::round(-core::Vec2{at.x, at.z} * pixelsPerMetre));
    }
}

void MinimapCanvas::checkIn(MinimapMarker& marker) {
    if (!playerTransform) {
        if (GlobalFindObjects::playerGameObjectInst) {
            playerTransform = GlobalFindObjects::playerGameObjectInst;
            if (marker.checkedIn) return;
        } else {
            marker.checkedIn = false;
            return;
        }
    }
    // The side is settled first because the visibility test further down reads isEnemy.
    if (marker.isPlayer) {
        // In a gun game everyone plays for himself.
        const bool enemy = state::GlobalVars.gameModeChoosed == "GunGame" || marker.team != localTeam;
        if (enemy != marker.isEnemy) marker.assignEnemyOrAllySprite(enemy);
    }
    const bool seen =
        marker.seeingTeams.empty() || std::ranges::find(marker.seeingTeams, localTeam) != marker.seeingTeams.end();
    // An enemy shows only while spotted, and the dead only for a while.
    const bool given = marker.isPlayer && marker.isEnemy && !marker.isSpotted;
    if (!seen || !marker.isActive || given || marker.hasFaded()) {
        if (marker.isVisible()) marker.hide();
        return;
    }
    const float range = radarDistance * scale;
    const float distance = distanceToPlayer(marker.getPosition());
    float placedAt = distance;
    // Past the range a marker is pinned to the rim until the outer limit: with a range of 30 and a
    // limit of 60, one at 45 m sits on the rim and one at 61 m is hidden.
    if (distance > range) {
        if (hideOutsideRadius || distance > scale * maxRadarDistance) {
            marker.hide();
            return;
        }
        placedAt = range;
    }
    if (!marker.isVisible()) marker.show();
    const core::Vec3 at = playerTransform->position();
    const core::Vec3 position = marker.getPosition();
    core::Vec2 direction{position.x - at.x, position.z - at.z};
    direction = glm::length(direction) <= kLeastDirection ? core::Vec2{} : glm::normalize(direction);
    const float share = range > 0 ? placedAt / range : 0;
    // Half the marker's size comes off the radius so that a dot on the rim stays inside the
    // window. With a radius of 100, a size of 14 and a marker 45 m away along x, the share is 1
    // and the dot lands at 93, 0.
    marker.setLocalPos(glm::round(direction * share * (innerMapRadius() - marker.markerSize / 2)));
    marker.setOpacity(1);
}

} // namespace match
