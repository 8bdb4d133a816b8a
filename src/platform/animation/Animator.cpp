/*
 * Plays a shared, read-only state machine on one object, holding the parameter values, each
 * state's time and the running fades itself. A step advances every layer's clips, delivers their
 * events and picks transitions, and only then mixes the poses. Play calls, cross-fades and
 * transitions all meet in begin, which sets up the new state or fade; stepLayer completes a fade.
 * Event handlers can call back in the middle of a step.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

#include <cmath>

namespace animation {
namespace {

using Test = AnimatorController::Condition::Test;

bool loops(WrapMode wrap) { return wrap == WrapMode::Loop || wrap == WrapMode::PingPong; }

} // namespace

Animator::Animator(std::string_view controllerPath) { setController(AnimatorController::load(controllerPath)); }

// Values, layers and states are stored in the controller's order, so an index found in the
// controller, or held in a condition or transition, fits the lists here directly.
void Animator::setController(ControllerRef controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorController::Parameter& parameter : controller_->parameters())
        parameters_.push_back(parameter.initial);
    for (const AnimatorController::Layer& layer : controller_->layers()) {
        LayerRun run{.current = layer.defaultState, .weight = layer.weight};
        for (const AnimatorController::State& state : layer.states) {
            AnimationState& added = run.states.emplace_back(state.name, state.clip);
            // A state that does not loop holds its last pose until something moves it on.
            if (!loops(added.wrapMode)) added.wrapMode = WrapMode::ClampForever;
        }
        if (run.states.empty()) run.states.emplace_back("", std::make_shared<const Clip>());
        run.states[static_cast<std::size_t>(run.current)].enabled = true;
        layers_.push_back(std::move(run));
    }
}

const AnimatorController::Layer& Animator::layerData(std::size_t layer) const { return controller_->layers()[layer]; }

int Animator::parameterIndex(std::string_view name, ParameterKind kind) const {
    const int index = controller_ ? controller_->findParameter(name) : -1;
    if (index < 0 || controller_->parameters()[static_cast<std::size_t>(index)].kind != kind) {
        core::logWarning("the animator of \"{}\" has no {} parameter \"{}\"", object().name(),
                         kind == ParameterKind::Bool    ? "bool"
                         : kind == ParameterKind::Float ? "float"
                         : kind == ParameterKind::Int   ? "int"
                                                        : "trigger",
                         name);
        return -1;
    }
    return index;
}

void Animator::setParameter(std::string_view name, ParameterKind kind, float value) {
    const int index = parameterIndex(name, kind);
    if (index >= 0) parameters_[static_cast<std::size_t>(index)] = value;
}

float Animator::parameter(std::string_view name, ParameterKind kind) const {
    const int index = parameterIndex(name, kind);
    return index >= 0 ? parameters_[static_cast<std::size_t>(index)] : 0;
}

void Animator::setBool(std::string_view name, bool value) { setParameter(name, ParameterKind::Bool, value ? 1 : 0); }
void Animator::setFloat(std::string_view name, float value) { setParameter(name, ParameterKind::Float, value); }
void Animator::setInteger(std::string_view name, int value) {
    setParameter(name, ParameterKind::Int, static_cast<float>(value));
}
// A trigger stays raised, over however many steps, until a transition that tests it is taken or it
// is reset. Raising it twice before then counts once.
void Animator::setTrigger(std::string_view name) { setParameter(name, ParameterKind::Trigger, 1); }
void Animator::resetTrigger(std::string_view name) { setParameter(name, ParameterKind::Trigger, 0); }
bool Animator::getBool(std::string_view name) const { return parameter(name, ParameterKind::Bool) != 0; }
float Animator::getFloat(std::string_view name) const { return parameter(name, ParameterKind::Float); }
int Animator::getInteger(std::string_view name) const { return static_cast<int>(parameter(name, ParameterKind::Int)); }

int Animator::resolveLayer(std::string_view state, int layer) const {
    if (!controller_) return -1;
    if (layer >= 0) return controller_->findState(layer, state) >= 0 ? layer : -1;
    for (int index = 0; index < layerCount(); ++index) {
        if (controller_->findState(index, state) >= 0) return index;
    }
    return -1;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    const int found = resolveLayer(state, layer);
    if (found < 0) {
        core::logWarning("the animator of \"{}\" has no state \"{}\"", object().name(), state);
        return;
    }
    begin(static_cast<std::size_t>(found), controller_->findState(found, state), normalizedTime, 0);
}

void Animator::crossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    const int found = resolveLayer(state, layer);
    if (found < 0) {
        core::logWarning("the animator of \"{}\" has no state \"{}\"", object().name(), state);
        return;
    }
    begin(static_cast<std::size_t>(found), controller_->findState(found, state), normalizedTime, seconds);
}

// Parameters keep their values through the restart. The explicit time of 0 rewinds a layer already
// in its default state, which kKeepTime would leave running.
void Animator::onEnable() {
    AnimationDriver::onEnable();
    if (!restartsWhenEnabled || !controller_) return;
    for (std::size_t layer = 0; layer < layers_.size(); ++layer)
        begin(layer, controller_->layers()[layer].defaultState, 0, 0);
}

// The state being left stays current during a fade, so a fade is given up by dropping its target.
// With A fading into B, a cross-fade to C disables B and starts again from A with elapsed at 0,
// while playing B disables A and makes B current at once.
void Animator::begin(std::size_t layer, int state, float normalizedTime, float fadeSeconds) {
    LayerRun& run = layers_[layer];
    AnimationState& next = run.states[static_cast<std::size_t>(state)];
    const bool same = state == run.current && !run.fade;
    if (run.fade && run.fade->to != state && run.fade->to != run.current) {
        run.states[static_cast<std::size_t>(run.fade->to)].enabled = false;
    }
    // With no fade running, a state does not fade into itself: a cross-fade or transition to the
    // current state only jumps to the given time.
    if (fadeSeconds <= 0 || same) {
        if (run.fade && run.current != state) run.states[static_cast<std::size_t>(run.current)].enabled = false;
        run.fade.reset();
        if (!same) run.states[static_cast<std::size_t>(run.current)].enabled = false;
        run.current = state;
        // Time is kept only for a state that is current with no fade running: Idle at 2.4 passes
        // stays at 2.4. Otherwise kKeepTime, being minus infinity, is no usable time and becomes
        // 0.
        if (normalizedTime != kKeepTime || !same)
            next.setNormalizedTime(normalizedTime == kKeepTime ? 0 : normalizedTime);
        next.enabled = true;
        return;
    }
    run.fade = Fade{.to = state, .duration = fadeSeconds};
    next.setNormalizedTime(normalizedTime == kKeepTime ? 0 : normalizedTime);
    next.enabled = true;
}

// The speed is worked out afresh, so a parameter changed since the last step already shows. The
// name is a view into the state and does not outlive the next setController.
StateInfo Animator::infoOf(std::size_t layer, int state) const {
    const AnimationState& run = layers_[layer].states[static_cast<std::size_t>(state)];
    return {.name = run.name(),
            .normalizedTime = run.normalizedTime(),
            .length = run.length(),
            .speed = stateSpeed(layer, state),
            .loop = loops(run.wrapMode)};
}

StateInfo Animator::currentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return infoOf(static_cast<std::size_t>(layer), layers_[static_cast<std::size_t>(layer)].current);
}

std::optional<StateInfo> Animator::nextState(int layer) const {
    if (!isInTransition(layer)) return std::nullopt;
    return infoOf(static_cast<std::size_t>(layer), layers_[static_cast<std::size_t>(layer)].fade->to);
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].fade.has_value();
}

bool Animator::hasState(std::string_view state, int layer) const {
    return controller_ && controller_->findState(layer, state) >= 0;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers_[static_cast<std::size_t>(layer)].weight = core::clamp01(weight);
}

// The last factor is the animator's own speed. A state at 1 with its parameter at -1, in an
// animator at 2, plays at -2.
float Animator::stateSpeed(std::size_t layer, int state) const {
    const AnimatorController::State& data = layerData(layer).states[static_cast<std::size_t>(state)];
    const float multiplier =
        data.speedParameter >= 0 ? parameters_[static_cast<std::size_t>(data.speedParameter)] : 1.0f;
    return data.speed * multiplier * speed;
}

// An empty list holds, so a transition without conditions hangs on its exit time alone.
bool Animator::holds(const AnimatorController::Transition& transition) const {
    return std::ranges::all_of(transition.conditions, [&](const AnimatorController::Condition& condition) {
        const float value = parameters_[static_cast<std::size_t>(condition.parameter)];
        switch (condition.test) {
        case Test::IsTrue: return value != 0;
        case Test::IsFalse: return value == 0;
        case Test::Greater: return value > condition.threshold;
        case Test::Less: return value < condition.threshold;
        case Test::Equals: return value == condition.threshold;
        case Test::NotEquals: return value != condition.threshold;
        }
        return false;
    });
}

// Only the triggers this transition tests are lowered. Layers share the parameters and step in
// order, so a trigger used up by layer 0 is gone before layer 1 tests it in the same step.
void Animator::consumeTriggers(const AnimatorController::Transition& transition) {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameter);
        if (controller_->parameters()[index].kind == ParameterKind::Trigger) parameters_[index] = 0;
    }
}

bool Animator::reachedExitTime(const AnimatorController::Transition& transition, const AnimationState& state,
                               double before) const {
    if (!transition.exitTime) return true;
    const double exit = *transition.exitTime;
    const double length = state.length();
    // A clip of no length has no passes to measure, and the division below needs a length above 0.
    if (length <= 0) return true;
    const double now = state.time() / length;
    if (loops(state.wrapMode) && exit < 1) {
        // Once in every pass, as the fraction goes by.
        const double then = before / length;
        // The floor rises when the exit point is crossed. With an exit time of 0.75, a step from
        // 0.7 to 0.8 passes goes from floor(-0.05) = -1 to floor(0.05) = 0 and counts; 0.8 to 0.9
        // stays at 0. If the conditions fail in the crossing step, the next chance comes a pass
        // later. The last test lets an exit time of 0 count on the first step, where both floors
        // may be 0.
        return std::floor(now - exit) > std::floor(then - exit) || (then == 0 && exit == 0);
    }
    return now >= exit;
}

// The speed is set before the advance, so that this step uses the latest parameters. After each
// advance the layer is read again, because a handler may have changed its state or fade.
void Animator::stepLayer(std::size_t layer, float seconds) {
    const auto deliverEvent = [this](const ClipEvent& event) { deliver(event); };
    const int current = layers_[layer].current;
    AnimationState& state = layers_[layer].states[static_cast<std::size_t>(current)];
    state.speed = stateSpeed(layer, current);
    const double before = state.time();
    state.advance(seconds, deliverEvent);
    // An event's handler may have played another state.
    if (layers_[layer].current != current) return;

    if (layers_[layer].fade) {
        Fade& fade = *layers_[layer].fade;
        const int to = fade.to;
        AnimationState& next = layers_[layer].states[static_cast<std::size_t>(to)];
        next.speed = stateSpeed(layer, to);
        next.advance(seconds, deliverEvent);
        // A handler of the incoming state may have ended the fade or turned it to another target,
        // and this step's time must not be added to that one.
        if (!layers_[layer].fade || layers_[layer].fade->to != to) return;
        Fade& still = *layers_[layer].fade;
        // Fade time is in plain step seconds, whatever the states' speeds. A duration of 0.25 with
        // steps of 0.1 ends on the third, at 0.3.
        still.elapsed += seconds;
        if (still.elapsed >= still.duration) {
            state.enabled = false;
            layers_[layer].current = to;
            layers_[layer].fade.reset();
        }
        // Transitions of this layer wait until the fade is over, and until then it lowers no
        // trigger.
        return;
    }

    const AnimatorController::Layer& data = layerData(layer);
    const auto tryTransitions = [&](const std::vector<AnimatorController::Transition>& transitions, bool fromAny) {
        for (const AnimatorController::Transition& transition : transitions) {
            // Without this, a bool that stays true would start its own target again and again.
            if (fromAny && transition.to == current) continue;
            if (!holds(transition) || !reachedExitTime(transition, state, before)) continue;
            consumeTriggers(transition);
            begin(layer, transition.to, transition.offset, transition.duration);
            return true;
        }
        return false;
    };
    if (!tryTransitions(data.fromAnyState, true))
        tryTransitions(data.states[static_cast<std::size_t>(current)].transitions, false);
}

void Animator::step(float seconds) {
    if (!controller_) return;
    // All layers move before any is sampled, so a handler fired by a later layer can still change
    // an earlier one's state and have it show in this step's poses.
    for (std::size_t layer = 0; layer < layers_.size(); ++layer)
        stepLayer(layer, seconds);

    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        LayerRun& run = layers_[layer];
        mixer_.beginLayer();
        // begin makes no fade of 0 seconds or less, so the duration is never zero here. At 0.1 of
        // 0.25 seconds the progress is 0.4, and the two states are mixed at 0.6 and 0.4.
        const float progress = run.fade ? core::clamp01(run.fade->elapsed / run.fade->duration) : 0;
        run.states[static_cast<std::size_t>(run.current)].sample(object(), mixer_, 1 - progress);
        if (run.fade) run.states[static_cast<std::size_t>(run.fade->to)].sample(object(), mixer_, progress);
        mixer_.endLayer(layer == 0 ? 1 : run.weight);
    }
}

} // namespace animation
