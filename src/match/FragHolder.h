#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace ui {
class Image;
class Text;
} // namespace ui

// One row of the kill feed, as the HUD lays it out: killer, weapon, head-shot mark, victim, and the backgrounds of
// the two sides and of the local player's kills. It has no conduct of its own; the feed fills it.
namespace match {

class FragHolder : public scene::Behaviour {
public:
    core::Handle<ui::Text> FragLeftSide_txt;
    core::Handle<ui::Image> GunImage; // The weapon's silhouette.
    core::Handle<scene::Object> HeadshotImage;
    core::Handle<ui::Text> FragRightSide_txt;
    core::Handle<ui::Image> Team_1_BackgroundImage;
    core::Handle<ui::Image> Team_2_BackgroundImage;
    core::Handle<scene::Object> LocalPlayerFrag_BackgroundImage;
};

} // namespace match
