#pragma once

#include "platform/first_person/PlayerInput.h"
#include "platform/scene/System.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace scene {
class World;
}

// The player's input for the frame, gathered once from every source that is switched on, and the tables through
// which the game's own touch buttons and look area answer the input layer's questions.
//
// Data flow: sources (keys and mouse, the touch controls, the autopilot, a replay) each add their wishes to one
// `PlayerInput` when the frame's input is first asked for, after the UI has handed out the fingers; the input relay
// turns it into the hub's activities and values. Answers registered in the callback tables, keyed by action name, are
// asked as well: a down or up question asks the down or up table with `hold` false, a held question the hold table
// with `hold` true, and a question for any state asks down, then held, then up.
namespace first_person {

enum class ControlType { Touch = 0, KeyboardMouse = 1, Autopilot = 2 };

// Anything that fills in the player's input.
class InputSource {
public:
    virtual void contribute(PlayerInput& input) = 0;
    virtual ControlType controlType() const = 0;

protected:
    ~InputSource() = default;
};

class InputRegistry : public scene::System {
public:
    // The world's registry, made on first use.
    static InputRegistry& of(scene::World& world);

    // A source adds to every frame's input for as long as its owner lives.
    void addSource(const core::Tracked& owner, InputSource& source);
    void removeSource(const core::Tracked& owner);

    // This frame's input, the same however often it is asked.
    const PlayerInput& frame();
    bool pressed(Action action);  // Held now and not in the frame before.
    bool released(Action action); // The other way round.

    // The kind of hands that gave input last.
    ControlType controlType() const { return controlType_; }

    // Answers of the game's touch buttons: (action, hold) -> whether the button says so.
    using ButtonAnswer = std::function<bool(std::string_view action, bool hold)>;
    using ButtonTable =
        std::map<std::string, std::vector<std::pair<core::Handle<const core::Tracked>, ButtonAnswer>>, std::less<>>;
    ButtonTable ButtonDownCallbacks;
    ButtonTable ButtonHoldCallbacks;
    ButtonTable ButtonUpCallbacks;

    // Adds the answer only where the table has an entry for the action, as the tables hold only the actions the input
    // knows. False when it has none.
    static bool addAnswer(ButtonTable& table, std::string_view action, const core::Tracked& owner, ButtonAnswer answer);
    static void removeAnswers(ButtonTable& table, const core::Tracked& owner);

    bool isDown(std::string_view action);
    bool isHeld(std::string_view action);
    bool isUp(std::string_view action);
    bool anyState(std::string_view action);

    // Extra look, such as the game's smoothed touch look: (axis name) -> degrees this frame, for "Mouse X" (right)
    // and "Mouse Y" (up).
    using LookAnswer = std::function<float(std::string_view axis)>;
    void addLookAxisCallback(const core::Tracked& owner, LookAnswer answer);
    void removeLookAxisCallback(const core::Tracked& owner);

    // The sources' look and the callbacks' together, before any gate.
    float axis(std::string_view name);

    explicit InputRegistry(scene::World& world);

private:
    struct Source {
        core::Handle<const core::Tracked> owner;
        InputSource* source;
    };

    bool ask(ButtonTable& table, std::string_view action, bool hold);

    scene::World& world_;
    std::vector<Source> sources_;
    std::vector<std::pair<core::Handle<const core::Tracked>, LookAnswer>> lookAnswers_;
    PlayerInput frame_;
    PlayerInput previous_;
    int gatheredFrame_ = -1;
    ControlType controlType_ = ControlType::Touch;
};

} // namespace first_person
