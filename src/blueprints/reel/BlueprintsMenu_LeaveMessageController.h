#pragma once

#include "menus/UpperBarController.h"

// The warning shown when the player asks the top bar for another scene while the reel spins: stay, and the spin
// goes on; leave, and the scene changes at once, the running spin forfeited.
namespace blueprints::reel {

class BlueprintsMenu_LeaveMessageController : public scene::Behaviour {
public:
    void stayButtonClicked();
    void leaveButtonClicked();

protected:
    void onStart() override;

private:
    scene::Routine findUpperBar();
    core::Handle<menus::UpperBarController> UpperBarControllerInst;
};

} // namespace blueprints::reel
