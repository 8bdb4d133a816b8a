#pragma once

#include "platform/animation/Clip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace animation {

enum class ParameterKind { Bool, Float, Int, Trigger };

// A state machine as data, read from a text file under assets/ and shared by every animator that uses it:
//
//     {
//         "bools": {"isOpeningCase": false}, "floats": {"Direction": 1}, "ints": {"WeaponType": 0},
//         "triggers": ["StartReload"],
//         "layers": [{
//             "name": "Base", "weight": 1, "default": "Idle",
//             "states": [
//                 {"name": "Idle", "clip": "animations/case/idle.json"},
//                 {"name": "Open", "clip": "animations/case/open.json", "speed": 1, "speedParameter": "Direction",
//                  "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.25}]}
//             ],
//             "anyState": [{"to": "Open", "when": ["isOpeningCase", "WeaponType == 3"], "duration": 0.1}]
//         }]
//     }
//
// A condition is a bool or trigger's name, "!name" for a bool that is false, or "name > 0.5", "name < 0.5",
// "name == 3", "name != 3" for numbers. A transition whose conditions all hold is taken, if it has an exit time, once
// the state's normalised time reaches it (in every pass, for a looping state with an exit time below 1). "duration"
// is the cross-fade in seconds, "offset" the normalised time at which the next state begins. A state's clip plays
// at the state's speed times its speed parameter, if it has one; a state without a clip holds still.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Bool;
        float initial = 0;
    };

    struct Condition {
        enum class Test { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };
        int parameter = 0;
        Test test = Test::IsTrue;
        float threshold = 0;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float duration = kDefaultDuration;
        float offset = 0;
    };

    struct State {
        std::string name;
        ClipRef clip; // Never null: a state without a clip has an empty one.
        float speed = 1;
        int speedParameter = -1;
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::string name;
        float weight = 1;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> fromAnyState;
    };

    static constexpr float kDefaultDuration = 0.25f;

    using ClipSource = std::function<ClipRef(std::string_view)>;

    // Faults are logged with the source and field; a faulty file gives what could be read of it. The states' clips
    // come from the source, which reads them from assets/ unless told otherwise.
    static AnimatorController parse(const core::Data& data, const ClipSource& clipAt = Clip::load);

    // Read once per path.
    static std::shared_ptr<const AnimatorController> load(std::string_view path);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<Layer>& layers() const { return layers_; }

    int findParameter(std::string_view name) const;
    int findState(int layer, std::string_view name) const;

private:
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
};

using ControllerRef = std::shared_ptr<const AnimatorController>;

} // namespace animation
