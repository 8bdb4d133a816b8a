#pragma once

#include "platform/scene/Behaviour.h"

// Plays the player through the touch controls, with fingers on the real input road: the thumb pushes the move stick
// forward, a finger on the look pad turns away from walls and sweeps the view now and then, and the fire and jump
// buttons are tapped in bursts. A script switches it on and off; switched off it lifts its fingers. It is the seam
// where a smarter player can be put in.
namespace first_person {

class TouchActionButton;
class TouchLookPad;
class TouchMoveStick;

class Autopilot : public scene::Behaviour {
public:
    bool isOn() const { return on_; }
    void setOn(bool on);

    // The autopilot of the world, made on the first object that asks; null when there is no touch layer.
    static Autopilot* of(scene::World& world);

protected:
    void onDisable() override { setOn(false); }
    void onUpdate() override;

private:
    void lift();
    bool wallAhead() const;

    bool on_ = false;
    bool stickDown_ = false;
    bool lookDown_ = false;
    bool fireDown_ = false;
    bool jumpDown_ = false;
    int turnFramesLeft_ = 0;
    float turnDirection_ = 1;
    float clock_ = 0;
};

} // namespace first_person
