/*
 * Keeps a list of named clip states and blends the enabled ones into one pose. `play`, `crossFade`
 * and `stop` only change flags, weights, fades and start times; `step` then moves weights and
 * times forward, and `sampleAll` feeds the enabled states to the mixer as a single layer. `sample`
 * also writes the pose at once, whereas `step` does not call `mixer_.apply` itself.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace animation {

// Replacing a clip destroys its old state, so a pointer that `state` gave out before must not be
// used afterwards. A null clip is ignored.
void ClipPlayer::addClip(ClipRef clip, std::string_view name) {
    if (!clip) return;
    // The name is copied out first, because the next statement moves the clip away.
    std::string stateName{name.empty() ? std::string_view{clip->name()} : name};
    auto state = std::make_unique<AnimationState>(stateName, std::move(clip));
    for (Entry& entry : states_) {
        if (entry.state->name() == stateName) {
            entry = {std::move(state), {}};
            return;
        }
    }
    states_.push_back({std::move(state), {}});
}

AnimationState* ClipPlayer::find(std::string_view name) const {
    for (const Entry& entry : states_) {
        if (entry.state->name() == name) return entry.state.get();
    }
    return nullptr;
}

AnimationState* ClipPlayer::findOrLog(std::string_view name) {
    // An empty name stands for the default clip, which is added here on first use and so needs no
    // `addClip` beforehand.
    if (name.empty() && defaultClip) {
        if (!has(defaultClip->name())) addClip(defaultClip);
        name = defaultClip->name();
    }
    AnimationState* found = find(name);
    if (!found) core::logError("\"{}\" has no clip \"{}\"", object().name(), name);
    return found;
}

// A state that is already enabled keeps its time. Otherwise it starts at 0, or at its end when its
// speed is negative: at speed -1 a clip of 2 seconds starts at 2 and runs back.
void ClipPlayer::start(AnimationState& state) {
    if (state.enabled) return;
    state.enabled = true;
    state.setTime(state.speed >= 0 ? 0 : state.length());
}

bool ClipPlayer::play(std::string_view name) {
    AnimationState* chosen = findOrLog(name);
    if (!chosen) return false;
    for (Entry& entry : states_) {
        if (entry.state.get() == chosen) continue;
        entry.state->enabled = false;
        entry.state->weight = 0;
        entry.fade = {};
    }
    start(*chosen);
    chosen->weight = 1;
    // A fade still under way on the chosen state would pull its weight away from 1 in the next
    // `step`, so it is dropped.
    for (Entry& entry : states_) {
        if (entry.state.get() == chosen) entry.fade = {};
    }
    return true;
}

bool ClipPlayer::crossFade(std::string_view name, float fadeLength) {
    AnimationState* chosen = findOrLog(name);
    if (!chosen) return false;
    if (fadeLength <= 0) return play(name);
    // A fade of 0.5 seconds gives a rate of 2, so a step of 0.1 seconds may move a weight by 0.2.
    // Weights start from where they are, which lets a new fade take over from an unfinished one.
    const float rate = 1 / fadeLength;
    for (Entry& entry : states_) {
        if (entry.state.get() == chosen) {
            start(*chosen);
            entry.fade = {1, rate};
        } else if (entry.state->enabled) {
            entry.fade = {0, rate};
        }
    }
    return true;
}

void ClipPlayer::stop() {
    for (Entry& entry : states_) {
        entry.state->enabled = false;
        entry.state->weight = 0;
        entry.fade = {};
    }
}

void ClipPlayer::stop(std::string_view name) {
    for (Entry& entry : states_) {
        if (entry.state->name() != name) continue;
        entry.state->enabled = false;
        entry.state->weight = 0;
        entry.fade = {};
    }
}

void ClipPlayer::rewind() {
    // Only the time changes; enabled flags, weights and fades stay as they are.
    for (Entry& entry : states_)
        entry.state->setTime(0);
}

void ClipPlayer::rewind(std::string_view name) {
    if (AnimationState* state = find(name)) state->setTime(0);
}

void ClipPlayer::sample() {
    sampleAll();
    mixer_.apply();
}

bool ClipPlayer::isPlaying() const {
    return std::ranges::any_of(states_, [](const Entry& entry) { return entry.state->enabled; });
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    const AnimationState* state = find(name);
    return state && state->enabled;
}

void ClipPlayer::onStart() {
    // Something already playing is left alone, so a `play` or `crossFade` made before the start is
    // kept.
    if (playAutomatically && defaultClip && !isPlaying()) play();
}

void ClipPlayer::step(float seconds) {
    // Handlers of events may play, stop or add clips; the list is walked by index for that.
    for (std::size_t index = 0; index < states_.size(); ++index) {
        AnimationState& state = *states_[index].state;
        if (!state.enabled) continue;
        // This refers into the vector, which may reallocate when an event handler adds a clip, so
        // it must not be used after `advance`.
        Fade& fade = states_[index].fade;
        if (fade.rate > 0) {
            state.weight = core::moveTowards(state.weight, fade.target, fade.rate * seconds);
            if (state.weight == fade.target) {
                fade.rate = 0;
                // A state that has faded out is turned off before it advances, so it delivers no
                // events in this step.
                if (fade.target == 0) {
                    state.enabled = false;
                    continue;
                }
            }
        }
        state.advance(seconds, [this](const ClipEvent& event) { deliver(event); });
    }
    // Sampling waits until the whole list has advanced, so the pose takes in what event handlers
    // started or stopped.
    sampleAll();
    // A clip played once ends after its last pose has been shown.
    for (Entry& entry : states_) {
        AnimationState& state = *entry.state;
        if (state.enabled && state.wrapMode == WrapMode::Once && state.hasReachedEnd()) {
            state.enabled = false;
            state.weight = 0;
            entry.fade = {};
        }
    }
}

void ClipPlayer::sampleAll() {
    mixer_.beginLayer();
    for (Entry& entry : states_) {
        AnimationState& state = *entry.state;
        if (state.enabled && state.weight > 0) state.sample(object(), mixer_, state.weight);
    }
    // At weight 1 the layer fully replaces what is below it, apart from the share that the states'
    // own weights leave open.
    mixer_.endLayer(1);
}

} // namespace animation
