#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/first_person/CollisionLayers.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// Plays the player through the touch controls, with fingers on the real input road: the thumb pushes the move stick
// forward, a finger on the look pad turns away from walls and sweeps the view now and then, and the fire and jump
// buttons are tapped in bursts. A script switches it on and off; switched off it lifts its fingers.
//
// Fighting, it also looks for the enemy it can see that is nearest and least turned from (colliders on
// `enemyLayers` within `sightDistance` that a shot would meet first, of another side than the player's), turns the view
// onto the middle of its largest collider by dragging on the look pad, closes in while farther than `fightDistance`,
// and holds the fire button while the view lies within `fireCone` degrees of it; with nobody in sight it wanders as
// before. The game says which enemies still count
// (`targetAlive`), since a dying enemy keeps its colliders for a moment. Distances are metres, angles degrees.
namespace input {
class Input;
}

namespace first_person {

class PlayerEventHub;
class TouchControl;
class TouchLookArea;
class TouchMoveStick;

class Autopilot : public scene::Behaviour {
public:
    bool isOn() const { return on_; }
    void setOn(bool on);
    bool isFighting() const { return fighting_; }
    void setFighting(bool fighting) { fighting_ = fighting; }

    float sightDistance = 60;
    float fightDistance = 30;
    float fireCone = 1.5f;
    // What enemies are made of; a body of the player's own side (its root's tag) is never one.
    scene::LayerMask enemyLayers = scene::layerMask(CollisionLayers::Enemy);
    std::function<bool(const scene::Object& enemy)> targetAlive;
    // The share of a finger's travel on the look pad that reaches the look area, across and up and down: the game's
    // pad passes on less of the vertical travel.
    core::Vec2 lookDragShare{1, 0.15f};

    // The enemy it is after now, if any; the root of its colliders.
    scene::Object* target() const { return target_.get(); }
    // Frames in which it held the fire button on an enemy.
    int framesFiredOnTarget() const { return framesFired_; }

    // The autopilot of the world, made on the first object that asks; null when there is no touch layer.
    static Autopilot* of(scene::World& world);

protected:
    void onDisable() override { setOn(false); }
    void onUpdate() override;

private:
    // What it plays with, looked up a few times a second rather than every frame: the HUD switches controls only
    // when its menus change.
    struct Controls {
        core::Handle<PlayerEventHub> hub;
        core::Handle<TouchLookArea> pad;
        core::Handle<TouchMoveStick> stick;
        std::vector<core::Handle<TouchControl>> buttons;
    };
    const Controls& controls();
    // The first or the last button shown for the action; null when none is.
    TouchControl* button(std::string_view action, bool last);

    void lift();
    bool wallAhead() const;
    // The nearest enemy in sight and the point to aim at.
    std::optional<std::pair<scene::Object*, core::Vec3>> findTarget() const;
    void dragLook(input::Input& input, core::Vec2 pixels);

    bool on_ = false;
    bool stickDown_ = false;
    bool lookDown_ = false;
    bool fireDown_ = false;
    bool jumpDown_ = false;
    int turnFramesLeft_ = 0;
    float turnDirection_ = 1;
    float clock_ = 0;
    bool fighting_ = false;
    core::Handle<scene::Object> target_;
    int framesFired_ = 0;
    Controls controls_;
    float controlsAge_ = std::numeric_limits<float>::infinity();
};

} // namespace first_person
