#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

// The muzzle effect of a weapon: hidden until a shot, and shown afresh by each `Shoot`, which restarts its effect.
namespace combat {

class muzzleController : public scene::Behaviour {
public:
    core::Handle<scene::Object> muzzleObject;

    void Shoot();

protected:
    void onStart() override { hide(); }
    void onEnable() override { hide(); }

private:
    void hide();
};

} // namespace combat
