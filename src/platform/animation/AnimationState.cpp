/*
 * Keeps the clock of one clip and turns it into events and poses. `time_` runs on unwrapped for
 * looping and ping-pong clips, and `advance` holds it within the clip for the modes that stop.
 * `advance` fires the events it crosses, `localTime` folds the clock into a position in the clip,
 * and `sample` reads the tracks there for the mixer. After `setTime`, the next `advance` also
 * fires events lying exactly at the new time.
 */
#include "platform/animation/AnimationState.h"

#include "platform/core/Math.h"

#include <cmath>

namespace animation {
namespace {

// A frame that spans more passes of a short looping clip than this fires the events of the last ones only.
constexpr double kMostPassesPerFrame = 4;

bool stopsAtEnds(WrapMode wrap) { return wrap == WrapMode::Once || wrap == WrapMode::ClampForever; }

// Calls the events between two moments of one pass, in the order of travel.
void eventsBetween(const Clip& clip, double from, double to, bool includeFrom,
                   const std::function<void(const ClipEvent&)>& onEvent) {
    const auto& events = clip.events();
    if (from <= to) {
        for (const ClipEvent& event : events) {
            // The end is included and the start normally is not, so an event on the border of two
            // frames fires once.
            if ((event.time > from || (includeFrom && event.time >= from)) && event.time <= to) onEvent(event);
        }
    } else {
        // Walking backwards gives the order of travel as long as the clip's events are sorted by
        // time.
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if ((event->time < from || (includeFrom && event->time <= from)) && event->time >= to) onEvent(*event);
        }
    }
}

} // namespace

// `wrapMode` is read from the parameter that `clip_` then moves from. Members are initialized in
// the order of their declaration, so `wrapMode` has to be declared before `clip_`.
AnimationState::AnimationState(std::string name, ClipRef clip)
    : wrapMode(clip->wrapMode()), name_(std::move(name)), clip_(std::move(clip)) {}

void AnimationState::setTime(double seconds) {
    time_ = seconds;
    if (stopsAtEnds(wrapMode)) time_ = std::clamp(time_, 0.0, static_cast<double>(length()));
    freshStart_ = true;
}

// A clip without length counts as finished, which also avoids a division by zero.
float AnimationState::normalizedTime() const { return length() > 0 ? static_cast<float>(time_ / length()) : 1.0f; }

bool AnimationState::hasReachedEnd() const {
    if (!stopsAtEnds(wrapMode)) return false;
    // Played backwards, a clip ends at its beginning.
    return speed >= 0 ? time_ >= length() : time_ <= 0;
}

float AnimationState::localTime() const {
    const double length = clip_->length();
    if (length <= 0) return 0;
    switch (wrapMode) {
    case WrapMode::Once:
    case WrapMode::ClampForever: return static_cast<float>(std::clamp(time_, 0.0, length));
    case WrapMode::Loop: {
        const double wrapped = std::fmod(time_, length);
        // The end of a forward pass shows the last pose rather than the first.
        if (wrapped == 0 && time_ > 0) return static_cast<float>(length);
        // `fmod` keeps the sign of the time: with a length of 2, time -0.5 gives -0.5, which is
        // shifted to 1.5.
        return static_cast<float>(wrapped < 0 ? wrapped + length : wrapped);
    }
    case WrapMode::PingPong: {
        // With a length of 2, time 3.5 is 1.5 into pass 1, an odd one, and shows 0.5. Rounding
        // down puts time -0.5 into pass -1, which shows 0.5 as well.
        const double pass = std::floor(time_ / length);
        const double within = time_ - pass * length;
        return static_cast<float>(std::fmod(pass, 2.0) == 0 ? within : length - within);
    }
    }
    return 0;
}

void AnimationState::advance(float seconds, const std::function<void(const ClipEvent&)>& onEvent) {
    const double length = clip_->length();
    double from = time_;
    double to = time_ + static_cast<double>(seconds) * speed;
    bool includeFrom = std::exchange(freshStart_, false);

    if (stopsAtEnds(wrapMode) || length <= 0) {
        to = std::clamp(to, 0.0, std::max(length, 0.0));
        time_ = to;
        if (onEvent) eventsBetween(*clip_, from, to, includeFrom, onEvent);
        return;
    }

    time_ = to;
    if (!onEvent) return;
    const double span = kMostPassesPerFrame * length;
    if (std::abs(to - from) > span) {
        // Only the search for events is shortened; `time_` has already taken the whole jump. With
        // a length of 1, a move from 0 to 10 fires the events from 6 on.
        from = to > from ? to - span : to + span;
        includeFrom = true;
    }

    const bool forward = to >= from;
    const auto passOf = [&](double moment) { return std::floor(moment / length); };
    const double first = passOf(from);
    const double last = passOf(to);
    // Splits the move at the ends of the passes: with a length of 2, a move from 1.5 to 4.5 covers
    // 1.5 to 2, then 0 to 2, then 0 to 0.5.
    for (double pass = first; forward ? pass <= last : pass >= last; pass += forward ? 1 : -1) {
        const double start = pass * length;
        double a = std::clamp(from, start, start + length) - start;
        double b = std::clamp(to, start, start + length) - start;
        // A looping clip's new pass begins at a moment of its own; a ping-pong turns at the moment that ended the last.
        const bool inclusive = pass == first ? includeFrom : wrapMode == WrapMode::Loop;
        // Odd passes run through the clip in reverse: with a length of 2, the stretch 0.5 to 1
        // becomes 1.5 to 1, and `eventsBetween` then walks backwards.
        if (wrapMode == WrapMode::PingPong && std::fmod(std::abs(pass), 2.0) == 1) {
            a = length - a;
            b = length - b;
        }
        eventsBetween(*clip_, a, b, inclusive, onEvent);
    }
}

void AnimationState::sample(scene::Object& root, PoseMixer& mixer, float sampleWeight) {
    // Bound at the first sample and kept, so a state has to stay with the same root and mixer.
    if (!binding_) binding_ = mixer.bind(root, *clip_);
    const float at = localTime();
    const auto& tracks = clip_->tracks();
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        const Track& track = tracks[index];
        PoseMixer::Values values{};
        for (std::size_t component = 0; component < track.components.size() && component < values.size(); ++component)
            values[component] = track.components[component].sample(at);
        if (track.target == TrackTarget::Rotation) {
            // Rotation tracks hold three Euler angles, but the mixer receives a quaternion, with w
            // first.
            const core::Quat rotation = core::fromEuler({values[0], values[1], values[2]});
            values = {rotation.w, rotation.x, rotation.y, rotation.z};
        }
        mixer.add(binding_->channels[index], values, sampleWeight);
    }
}

} // namespace animation
