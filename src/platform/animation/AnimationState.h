#pragma once

#include "platform/animation/PoseMixer.h"

#include <functional>

namespace scene {
class Object;
}

namespace animation {

// One clip as it plays: its time, speed, wrap mode and weight. Time runs in seconds from the clip's start and is
// not wrapped, so that it counts the passes of a looping clip; a clip that stops at its ends keeps its time within
// them. A negative speed plays it backwards.
class AnimationState {
public:
    AnimationState(std::string name, ClipRef clip);

    const std::string& name() const { return name_; }
    const Clip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }

    double time() const { return time_; }
    void setTime(double seconds);

    // Passes as a whole number, and the way through the present one as the fraction.
    float normalizedTime() const;
    void setNormalizedTime(float normalizedTime) { setTime(static_cast<double>(normalizedTime) * length()); }

    float speed = 1;
    float weight = 0;
    WrapMode wrapMode;
    bool enabled = false;

    // Whether a clip that stops at its end has come to the end it is heading for.
    bool hasReachedEnd() const;

    // Moves time on and calls `onEvent` for every event passed, in the order passed: each once per pass of the clip,
    // however far a frame goes. An event at the very moment the state was started or rewound counts as passed.
    void advance(float seconds, const std::function<void(const ClipEvent&)>& onEvent);

    // The clip's pose at the present time, into the mixer.
    void sample(scene::Object& root, PoseMixer& mixer, float weight);

    // Where in the clip the present time falls.
    float localTime() const;

private:
    std::string name_;
    ClipRef clip_;
    std::optional<ClipBinding> binding_;
    double time_ = 0;
    bool freshStart_ = true;
};

} // namespace animation
