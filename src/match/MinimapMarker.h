#pragma once

#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace ui {
class Image;
}

// A participant's dot on the minimap, on the participant's root object. Its side and death are read from the root's
// team tag each frame ("Team1", "Team2"; a dead one is untagged). It makes its own image under the minimap's marker
// group, shows it where the minimap places it, and takes it away with it.
//
// Team-mates are shown, the dead among them for a while; enemies only while spotted, which nothing in a match does,
// so that the minimap never gives them away.
namespace match {

class MinimapCanvas;

class MinimapMarker : public scene::Behaviour {
public:
    core::Handle<ui::Image> markerImage;
    render::Sprite sprite; // Tinted by side and state.
    core::Color allyColor;
    core::Color enemyColor;
    core::Color deadAllyColor;
    core::Color deadEnemyColor;
    float markerSize = 14; // Pixels.
    bool isActive = true;
    bool isPlayer = true;
    std::vector<int> seeingTeams; // Empty: every team.
    int team = 0;
    bool isEnemy = false;
    bool isSpotted = false;
    bool isDead = false;
    int framesSinceSpotted = 0;
    int spottedFrames = 120;
    int framesSinceDeath = 0;
    int deadFrames = 300;
    bool checkedIn = false; // A marker that is not a player's checks in once.
    core::Handle<MinimapCanvas> canvas;

    void assingController();
    void assignEnemyOrAllySprite(bool enemy);
    void show();
    void hide();
    bool isVisible() const;
    core::Vec3 getPosition() const;
    void setLocalPos(core::Vec2 position);
    void setOpacity(float opacity);
    bool hasFaded() const { return isDead && framesSinceDeath >= deadFrames; }

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    void readSide();
    void tint();
};

} // namespace match
