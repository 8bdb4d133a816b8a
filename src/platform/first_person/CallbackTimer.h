#pragma once

#include "platform/scene/Behaviour.h"

#include <functional>
#include <string>

// One pending delayed call, in game time, kept by a behaviour as a field: reload motions, death and respawn delays,
// delayed shots and effects. Starting it again replaces the pending call; the call dies with its owner, and runs even
// if the owner's object is inactive by then.
//
//     m_Timer.start(*this, 0.4f, [this] { kick(); });
//     if (m_Timer.isActive()) return;
namespace first_person {

class CallbackTimer {
public:
    CallbackTimer();

    void start(scene::Behaviour& owner, float delay, std::function<void()> call);
    void cancel();
    bool isActive() const;

private:
    core::Handle<scene::Behaviour> owner_;
    std::string name_;
};

} // namespace first_person
