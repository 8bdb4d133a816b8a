#pragma once

#include "platform/scene/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

// A component whose settings come from named presets that can be switched on and off, such as a weapon's "Reload",
// "Reload2", "Zoom", "Attack" and "ReWield" poses. `refresh` applies the default preset and then every state that is
// on, in the order the states were declared, so later states win where they set the same field.
namespace first_person {

class StatefulComponent : public scene::Behaviour {
public:
    // A state the presets know; declaring one twice keeps the first.
    void declareState(std::string_view name);
    bool hasState(std::string_view name) const;

    // Switching does not apply anything until `refresh`. An unknown state is declared.
    void setState(std::string_view name, bool enabled);
    bool stateEnabled(std::string_view name) const;

    void refresh();

protected:
    virtual void applyDefaultPreset() {}
    virtual void applyPreset(std::string_view /*state*/) {}

private:
    struct State {
        std::string name;
        bool enabled = false;
    };

    std::vector<State> states_;
};

} // namespace first_person
