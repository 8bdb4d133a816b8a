#pragma once

#include "platform/scene/Behaviour.h"

// Hides the scene's loading overlay, the object named "LoadingUI", when the scene starts, and keeps it for whoever
// shows it again.
namespace menus {

class UsernameGUI : public scene::Behaviour {
public:
    core::Handle<scene::Object> LoadingGameObj;

protected:
    void onStart() override;
};

} // namespace menus
