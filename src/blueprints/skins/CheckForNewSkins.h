#pragma once

#include "platform/scene/Behaviour.h"

// A badge that shows while any completed skin waits to be looked at in the skins browser.
namespace blueprints::skins {

class CheckForNewSkins : public scene::Behaviour {
public:
    core::Handle<scene::Object> exclamationMarkInst;

protected:
    void onUpdate() override;
};

} // namespace blueprints::skins
