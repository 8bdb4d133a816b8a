/*
 * Turns a state machine's text into tables of parameters, layers, states and transitions in which
 * names have become indices, and keeps the result per path. A lookup needs its target to be there
 * already: parameters are read first, then all the states of a layer, then its transitions, which
 * may lead to states listed further down. A fault in the data is reported on its own field, and
 * reading goes on.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/core/Data.h"
#include "platform/core/Strings.h"

#include <charconv>

namespace animation {
namespace {

using Condition = AnimatorController::Condition;
using Parameter = AnimatorController::Parameter;
using Transition = AnimatorController::Transition;

// The whole text has to be a number: "3x" is refused because from_chars stops before the x, and
// "+3" because it takes no leading plus.
std::optional<float> parseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Takes one word for a bool or trigger, or three for a number, so the spaces around an operator
// matter: "WeaponType == 3" gives that parameter's index, Equals and 3, while "WeaponType==3" is a
// single word, looked up whole as a parameter's name.
std::optional<Condition> parseCondition(const AnimatorController& controller, std::string_view text) {
    std::vector<std::string_view> words;
    for (const std::string_view word : core::split(core::trimmed(text), " ")) {
        if (!word.empty()) words.push_back(word);
    }
    Condition condition;
    std::string_view name;
    if (words.size() == 1) {
        name = words[0];
        if (name.starts_with('!')) {
            name.remove_prefix(1);
            condition.test = Condition::Test::IsFalse;
        }
    } else if (words.size() == 3) {
        name = words[0];
        static constexpr std::pair<std::string_view, Condition::Test> kTests[] = {{">", Condition::Test::Greater},
                                                                                  {"<", Condition::Test::Less},
                                                                                  {"==", Condition::Test::Equals},
                                                                                  {"!=", Condition::Test::NotEquals}};
        const auto test = std::ranges::find(kTests, words[1], &std::pair<std::string_view, Condition::Test>::first);
        const std::optional<float> threshold = parseNumber(words[2]);
        if (test == std::end(kTests) || !threshold) return std::nullopt;
        condition.test = test->second;
        condition.threshold = *threshold;
    } else {
        return std::nullopt;
    }
    condition.parameter = controller.findParameter(name);
    if (condition.parameter < 0) return std::nullopt;
    const ParameterKind kind = controller.parameters()[static_cast<std::size_t>(condition.parameter)].kind;
    const bool numeric = condition.test != Condition::Test::IsTrue && condition.test != Condition::Test::IsFalse;
    // Either mismatch is refused: a bare name for a float or int, or a comparison for a bool or
    // trigger.
    if (numeric != (kind == ParameterKind::Float || kind == ParameterKind::Int)) return std::nullopt;
    if (kind == ParameterKind::Trigger && condition.test == Condition::Test::IsFalse) return std::nullopt;
    return condition;
}

} // namespace

// The first match wins, so of two parameters with the same name the later one cannot be reached by
// it.
int AnimatorController::findParameter(std::string_view name) const {
    for (std::size_t index = 0; index < parameters_.size(); ++index) {
        if (parameters_[index].name == name) return static_cast<int>(index);
    }
    return -1;
}

int AnimatorController::findState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[static_cast<std::size_t>(layer)].states;
    for (std::size_t index = 0; index < states.size(); ++index) {
        if (states[index].name == name) return static_cast<int>(index);
    }
    return -1;
}

AnimatorController AnimatorController::parse(const core::Data& data, const ClipSource& clipAt) {
    AnimatorController controller;
    const auto addParameters = [&](std::string_view key, ParameterKind kind) {
        if (!data.has(key)) return;
        for (const auto& [name, value] : data[key].members()) {
            const float initial = kind == ParameterKind::Bool    ? (value.as<bool>() ? 1.0f : 0.0f)
                                  : kind == ParameterKind::Float ? value.as<float>()
                                                                 : static_cast<float>(value.as<int>());
            controller.parameters_.push_back({name, kind, initial});
        }
    };
    // This order fixes the indices, and which of two equal names is found first. With the bool
    // isOpeningCase, the float Direction, the int WeaponType and the trigger StartReload, they get
    // 0, 1, 2 and 3.
    addParameters("bools", ParameterKind::Bool);
    addParameters("floats", ParameterKind::Float);
    addParameters("ints", ParameterKind::Int);
    for (const std::string& name : data["triggers"].valueOr<std::vector<std::string>>({}))
        controller.parameters_.push_back({name, ParameterKind::Trigger, 0});

    const auto emptyClip = std::make_shared<const Clip>();
    for (const core::Data& layerData : data["layers"].items()) {
        Layer layer{.name = layerData["name"].valueOr<std::string>("Base"),
                    .weight = layerData["weight"].valueOr(1.0f)};
        for (const core::Data& stateData : layerData["states"].items()) {
            State state{.name = stateData["name"].as<std::string>(),
                        .clip = stateData.has("clip") ? clipAt(stateData["clip"].as<std::string>()) : emptyClip,
                        .speed = stateData["speed"].valueOr(1.0f)};
            if (stateData.has("speedParameter")) {
                state.speedParameter = controller.findParameter(stateData["speedParameter"].as<std::string>());
                // Only a float will do, not an int. On a mismatch -1 is put back, so that the
                // state plays without a multiplier and the animator does not read another kind of
                // value as a speed.
                if (state.speedParameter < 0 ||
                    controller.parameters_[static_cast<std::size_t>(state.speedParameter)].kind !=
                        ParameterKind::Float) {
                    stateData["speedParameter"].reject("expected the name of a float parameter");
                    state.speedParameter = -1;
                }
            }
            layer.states.push_back(std::move(state));
        }
        if (layer.states.empty()) layerData["states"].reject("a layer needs a state");
        // The layer goes in before its transitions are read because findState searches the
        // controller's own layers. The reference taken below holds until the next layer is pushed,
        // which is after its last use.
        controller.layers_.push_back(std::move(layer));

        const int layerIndex = static_cast<int>(controller.layers_.size() - 1);
        Layer& added = controller.layers_.back();
        const auto readTransitions = [&](const core::Data& list) {
            std::vector<Transition> transitions;
            for (const core::Data& transitionData : list.optionalItems()) {
                // An unknown target gives -1 here and is turned away below, once the conditions
                // have been read and their faults reported too.
                Transition transition{.to = controller.findState(layerIndex, transitionData["to"].as<std::string>()),
                                      .duration = transitionData["duration"].valueOr(kDefaultDuration),
                                      .offset = transitionData["offset"].valueOr(0.0f)};
                if (transitionData.has("exitTime")) transition.exitTime = transitionData["exitTime"].as<float>();
                for (const core::Data& when : transitionData["when"].optionalItems()) {
                    if (const auto condition = parseCondition(controller, when.as<std::string>())) {
                        transition.conditions.push_back(*condition);
                    } else {
                        when.reject("expected a parameter's name, \"!bool\" or \"number > | < | == | != value\"");
                    }
                }
                if (transition.to < 0) {
                    transitionData["to"].reject("expected the name of a state of this layer");
                } else if (transition.conditions.empty() && !transition.exitTime) {
                    // An empty condition list holds and a missing exit time counts as reached, so
                    // such a transition would be taken as soon as it was tried. One whose
                    // conditions were all refused above ends here too.
                    transitionData.reject("a transition needs a condition or an exit time");
                } else {
                    transitions.push_back(std::move(transition));
                }
            }
            return transitions;
        };
        // States and list items are paired by index, which relies on the loop above adding a state
        // for every item, in order.
        const std::vector<core::Data> stateList = layerData["states"].optionalItems();
        for (std::size_t index = 0; index < stateList.size(); ++index)
            added.states[index].transitions = readTransitions(stateList[index]["transitions"]);
        added.fromAnyState = readTransitions(layerData["anyState"]);
        if (layerData.has("default")) {
            added.defaultState = controller.findState(layerIndex, layerData["default"].as<std::string>());
            if (added.defaultState < 0) layerData["default"].reject("expected the name of a state of this layer");
            // An unknown default falls back to the first state, which is also the one used when
            // none is given.
            added.defaultState = std::max(added.defaultState, 0);
        }
    }
    if (controller.layers_.empty()) data["layers"].reject("a state machine needs a layer");
    return controller;
}

// Results stay in the map for the rest of the run, so a file changed later is not read again.
// Animators can share an entry because it is const: parameter values and playing times live in
// each Animator.
ControllerRef AnimatorController::load(std::string_view path) {
    static core::StringMap<ControllerRef> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    auto controller = std::make_shared<const AnimatorController>(parse(core::Data::loadAsset(path)));
    return loaded.emplace(std::string{path}, std::move(controller)).first->second;
}

} // namespace animation
