#pragma once

#include "platform/animation/AnimationDriver.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/AnimatorController.h"

#include <limits>
#include <optional>

namespace animation {

// Where a layer's state machine stands.
struct StateInfo {
    std::string_view name;
    float normalizedTime = 0; // Passes as the whole number; a state that stops at its end holds 1.
    float length = 0;         // Seconds.
    float speed = 0;          // With the speed parameter; negative plays backwards.
    bool loop = false;

    bool isName(std::string_view other) const { return name == other; }
};

// Runs a state machine on its object: parameters set by name steer its transitions, and each layer plays its
// current state's clip, cross-fading into the next. Until it has a state machine, calls are logged and do nothing.
//
//     auto& animator = caseModel.add<animation::Animator>("animations/case/case.json");
//     animator.setBool("isOpeningCase", true);
//     if (animator.currentState(0).isName("Case_Open")) ...
class Animator : public AnimationDriver {
public:
    // Keeps the present state's time, where a call is to play a state on from where it is.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(std::string_view controllerPath);

    // Starts every layer in its default state, with the parameters at their initial values.
    void setController(ControllerRef controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Multiplies the speed of every state.
    float speed = 1;

    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;

    // Goes to the state at once, at that normalised time. A layer of -1 means the first layer that has the state. An
    // unknown state is a logged warning.
    void play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);

    // Fades from the present state into this one over the seconds.
    void crossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);

    // During a cross-fade the state being left is still the current one.
    StateInfo currentState(int layer = 0) const;
    std::optional<StateInfo> nextState(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    bool hasState(std::string_view state, int layer = 0) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    void setLayerWeight(int layer, float weight);

    // Starts every layer in its default state from the beginning each time the object is switched on, as a popup
    // that plays its appearance whenever it shows. Otherwise a state runs on from where it was.
    bool restartsWhenEnabled = false;

protected:
    void onEnable() override;
    void step(float seconds) override;

private:
    struct Fade {
        int to = -1;
        float duration = 0;
        float elapsed = 0;
    };
    struct LayerRun {
        std::vector<AnimationState> states;
        int current = 0;
        std::optional<Fade> fade;
        float weight = 1;
    };

    const AnimatorController::Layer& layerData(std::size_t layer) const;
    int parameterIndex(std::string_view name, ParameterKind kind) const;
    void setParameter(std::string_view name, ParameterKind kind, float value);
    float parameter(std::string_view name, ParameterKind kind) const;
    float stateSpeed(std::size_t layer, int state) const;
    bool holds(const AnimatorController::Transition& transition) const;
    void consumeTriggers(const AnimatorController::Transition& transition);
    bool reachedExitTime(const AnimatorController::Transition& transition, const AnimationState& state,
                         double before) const;
    void begin(std::size_t layer, int state, float normalizedTime, float fadeSeconds);
    int resolveLayer(std::string_view state, int layer) const;
    void stepLayer(std::size_t layer, float seconds);
    StateInfo infoOf(std::size_t layer, int state) const;

    ControllerRef controller_;
    std::vector<float> parameters_;
    std::vector<LayerRun> layers_;
};

} // namespace animation
