#pragma once

#include "platform/scene/Behaviour.h"

#include <vector>

namespace scene {

// The running behaviours that override one recurring hook. They may come and go during a pass: one that comes waits
// for the next pass, one that goes is not called again.
class TickList {
public:
    TickList(Tick tick, void (Behaviour::*hook)()) : tick_(static_cast<std::size_t>(tick)), hook_(hook) {}

    void add(Behaviour& behaviour);
    void remove(Behaviour& behaviour);
    void run();

    std::size_t size() const { return slots_.size() - holes_; }

private:
    void closeHoles();

    std::size_t tick_;
    void (Behaviour::*hook_)();
    std::vector<Behaviour*> slots_;
    std::size_t holes_ = 0;
};

} // namespace scene
