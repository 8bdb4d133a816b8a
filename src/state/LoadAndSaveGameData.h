#pragma once

#include "platform/scene/Behaviour.h"

namespace state {

// Stands in the first scene: loads the stored progress when it starts, and offers the load and the save to the
// scene's controls.
class LoadAndSaveGameData : public scene::Behaviour {
public:
    void loadGameData();
    void saveGameData();

protected:
    void onStart() override { loadGameData(); }
};

} // namespace state
