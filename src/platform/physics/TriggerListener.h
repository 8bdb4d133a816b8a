#pragma once

namespace physics {

class Collider;

// Hears a trigger's overlaps. Any behaviour on the trigger's object or on the other collider's object may take this
// interface; both sides hear every report, during the physics step that found it (`onTriggerStay` once a step).
//
// An overlap ends when either collider moves apart, is switched off, is destroyed or goes inactive with its object;
// the side that remains hears `onTriggerExit` at once, while the one that left still stands. Only running behaviours
// hear reports, and a pair needs a rigid body or a character on at least one side.
class TriggerListener {
public:
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

protected:
    ~TriggerListener() = default;
};

} // namespace physics
