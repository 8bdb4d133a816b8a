#pragma once

#include "platform/first_person/InputRegistry.h"
#include "platform/first_person/TouchControl.h"
#include "platform/scene/Behaviour.h"

#include <map>
#include <vector>

// The touch layer of a screen: the controls below it (or anywhere in the scene, when they name no other), the map from
// each finger to the controls it holds, and one source of the player's input that adds up what the controls hold.
// Every frame it follows the held fingers: a finger that moved moves its controls, a finger that is gone finishes
// them. Losing the focus finishes every touch at once (`releaseAll`), so nothing stays held in the background.
namespace first_person {

class PlayerEventHub;

class TouchUiManager : public scene::Behaviour, public InputSource {
public:
    core::Handle<PlayerEventHub> Player;
    float doubleTapSeconds = 0.25f;

    // Starts a touch on the control, as the UI's pointer-down does.
    void begin(TouchControl& control, const Touch& touch);

    // Finishes every touch of every control.
    void releaseAll();

    // The controls that the finger holds now.
    std::vector<TouchControl*> controlsOf(input::FingerId finger) const;
    std::vector<TouchControl*> controls() const;
    int heldCount() const;

    void contribute(PlayerInput& input) override;
    ControlType controlType() const override { return ControlType::Touch; }

    // Kept by the controls themselves.
    void add(TouchControl& control);
    void remove(TouchControl& control);
    void remember(TouchControl& control, input::FingerId finger);
    void forget(TouchControl& control, input::FingerId finger);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override { follow(); }

private:
    // Brings the held controls up to date with the fingers, once a frame.
    void follow();

    std::vector<core::Handle<TouchControl>> controls_;
    std::map<input::FingerId, std::vector<core::Handle<TouchControl>>> fingers_;
    std::vector<std::pair<core::Handle<TouchControl>, input::FingerId>> lingering_;
    int followedFrame_ = -1;
};

} // namespace first_person
