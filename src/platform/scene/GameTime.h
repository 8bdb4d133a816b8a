#pragma once

namespace scene {

inline constexpr float kPhysicsStep = 0.02f;

// A longer frame, such as one after a load or a pause, counts as this long.
inline constexpr float kLongestFrame = 0.1f;

// The clocks of the frame loop, in seconds. They are sums of frame durations, and stand still within a frame.
class GameTime {
public:
    // The game clock, which follows the time scale.
    float now() const { return static_cast<float>(now_); }
    double preciseNow() const { return now_; }
    float sinceSceneLoad() const { return static_cast<float>(now_ - sceneLoadedAt_); }

    // How far the game clock moved in this frame; within a physics step, the length of the step.
    float delta() const { return inPhysicsStep_ ? kPhysicsStep : realDelta_ * frameScale_; }

    // These two go on at time scale 0.
    float realNow() const { return static_cast<float>(realNow_); }
    float realDelta() const { return realDelta_; }

    int frame() const { return frame_; }

    // A new scale holds from the next frame on. It outlasts scene loads.
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale > 0 ? scale : 0; }

    // How far the game clock is from the last physics step to the next, within 0..1.
    float physicsBlend() const { return unsimulated_ > 0 ? static_cast<float>(unsimulated_) / kPhysicsStep : 0; }

    // Whether the game clock moves and has come to this moment. Sums of frame durations round, so it allows for that.
    bool hasReached(double moment) const { return frameScale_ > 0 && now_ + kRounding >= moment; }

private:
    friend class World;

    static constexpr double kRounding = 1e-6;

    void beginFrame(float seconds);
    bool takePhysicsStep();

    double now_ = 0;
    double realNow_ = 0;
    double sceneLoadedAt_ = 0;
    double unsimulated_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    float frameScale_ = 1;
    int frame_ = 0;
    bool inPhysicsStep_ = false;
};

} // namespace scene
