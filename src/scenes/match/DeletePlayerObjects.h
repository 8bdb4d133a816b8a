#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace match {
class DontDestroyPlayer;
}
namespace menus {
class LoadingComponent;
}

// The teardown scene "LoadingMainMenu" between a match and the main menu: once a frame it looks for the match's kept
// group, and when there is one it tears it down and has the scene's own loader load "MainMenu". Without a kept group
// it waits.
namespace scenes::match {

class DeletePlayerObjects : public scene::Behaviour {
public:
    core::Handle<menus::LoadingComponent> LoadingComponentInst;
    core::Handle<::match::DontDestroyPlayer> DontDestroyPlayerInst;

    // The teardown scene's builder.
    static void buildScene(scene::World& world);

protected:
    void onStart() override;

private:
    scene::Routine tearDown();
};

} // namespace scenes::match
