/*
 * Keeps named states in the order of their first mention, in `declareState` or `setState`, and
 * turns those that are on into settings at `refresh`.
 */
#include "platform/first_person/StatefulComponent.h"

#include <algorithm>

namespace first_person {

void StatefulComponent::declareState(std::string_view name) {
    if (!hasState(name)) states_.push_back({std::string{name}});
}

bool StatefulComponent::hasState(std::string_view name) const {
    return std::ranges::any_of(states_, [&](const State& state) { return state.name == name; });
}

void StatefulComponent::setState(std::string_view name, bool enabled) {
    declareState(name);
    for (State& state : states_) {
        if (state.name == name) state.enabled = enabled;
    }
}

bool StatefulComponent::stateEnabled(std::string_view name) const {
    return std::ranges::any_of(states_, [&](const State& state) { return state.name == name && state.enabled; });
}

void StatefulComponent::refresh() {
    // Starting from the default clears what a state since switched off had set, as far as the
    // default covers it.
    applyDefaultPreset();
    for (const State& state : states_) {
        if (state.enabled) applyPreset(state.name);
    }
}

} // namespace first_person
