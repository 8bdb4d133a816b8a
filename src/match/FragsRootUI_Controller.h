#pragma once

#include "platform/scene/Behaviour.h"

// Marks the HUD root that carries the kill feed, and points at the feed.
namespace match {

class FragsGUI;

class FragsRootUI_Controller : public scene::Behaviour {
public:
    core::Handle<FragsGUI> FragsGUI_Inst;
};

} // namespace match
