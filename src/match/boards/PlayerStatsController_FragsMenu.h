#pragma once

#include "platform/core/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"

namespace ui {
class Image;
class Text;
} // namespace ui

// One scoreboard row as a widget of its own: name, money, kills, deaths and a skull by side and state, on a background
// coloured by side, or in the local player's colour on the player's own row.
namespace match {

class PlayerStatsController_FragsMenu : public scene::Behaviour {
public:
    core::Handle<ui::Image> PlayerStatsBackgroundImage;
    core::Color CT_Color{0.1f, 0.2f, 0.36f, 0.8f};
    core::Color T_Color{0.36f, 0.2f, 0.08f, 0.8f};
    core::Color localPlayer_Color{0.3f, 0.3f, 0.3f, 0.9f};
    core::Handle<ui::Text> pingLabelText;
    core::Handle<ui::Image> skullImage;
    render::Sprite CT_skullAlive, CT_skullDead, T_skullAlive, T_skullDead;
    core::Handle<ui::Text> nameLabelText;
    core::Handle<ui::Text> moneyLabelText;
    core::Handle<ui::Text> killsLabelText;
    core::Handle<ui::Text> deathsLabelText;

    // Team 1 or 2; another number leaves the background as it is.
    void setBackground(int numOfTeam, bool isLocalPlayer);
};

} // namespace match
