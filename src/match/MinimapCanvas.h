#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace scene {
class Object;
}
namespace ui {
class RectTransform;
}

// The HUD's minimap: a panel with the map around the player, an arrow for the player's heading and the
// markers of the participants. It finds the player through `GlobalFindObjects` and registers itself there, so that
// each `MinimapMarker` finds it and checks in once a frame.
//
// Distances are in metres on the map and in pixels on the panel: a marker d metres away lies d / R of the way from
// the centre to the rim, R being `radarDistance` × `scale`. The map picture scrolls under the panel at the same scale.
// The local team is the player's side as chosen; markers of the other side stay hidden unless spotted.
namespace match {

class MinimapMarker;

class MinimapCanvas : public scene::Behaviour {
public:
    core::Handle<scene::Object> playerTransform;
    float radarDistance = 30; // Metres from the centre to the rim.
    float scale = 1;
    float maxRadarDistance = 60; // Beyond this a marker is not shown even on the rim.
    bool hideOutsideRadius = false;
    bool rotateMap = false;
    core::Handle<ui::RectTransform> rect;
    core::Handle<ui::RectTransform> innerMap; // The round window; its half width is the radius.
    core::Handle<ui::RectTransform> mapPicture;
    core::Vec2 mapSize{1, 1}; // Metres of the map that the picture covers, centred on the origin.
    core::Handle<ui::RectTransform> arrow;
    core::Handle<scene::Object> markerGroup;
    int localTeam = 1;
    // The panel shows while this object does: the minimap belongs to the in-game HUD, not to the menus over it.
    core::Handle<scene::Object> panel;
    core::Handle<scene::Object> shownWith;

    float innerMapRadius() const;
    float distanceToPlayer(core::Vec3 position) const;
    void checkIn(MinimapMarker& marker);

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    bool takePlayer();
};

} // namespace match
