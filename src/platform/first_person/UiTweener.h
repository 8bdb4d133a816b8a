#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"

#include <functional>

namespace ui {
class Graphic;
}

// Tweens of the HUD's graphics: a colour carried from where it is to a target over a time, then a call. Each tween
// runs on a handle that a behaviour keeps as a field; a new tween on the same handle replaces the running one, so a
// hint that comes again starts its fade afresh. Seconds of real time, so a paused game still fades its hints.
namespace first_person {

class UiTweener : public scene::Behaviour {
public:
    struct Handle {
        int id = 0;
    };

    // The tweener of the world, made on first use on an object of its own.
    static UiTweener& of(scene::World& world);

    void tweenColor(Handle& handle, ui::Graphic& graphic, core::Color to, float seconds,
                    std::function<void()> onComplete = {});
    void cancel(Handle& handle);
    bool isRunning(const Handle& handle) const;

protected:
    void onUpdate() override;

private:
    struct Tween {
        int id;
        core::Handle<ui::Graphic> graphic;
        core::Color from, to;
        float seconds, elapsed;
        std::function<void()> onComplete;
    };

    std::vector<Tween> tweens_;
    int nextId_ = 1;
};

} // namespace first_person
