#pragma once

#include "platform/core/Log.h"

#include <typeinfo>
#include <utility>

namespace core {

// Makes one T reachable from static game code for as long as this object exists. Whoever starts the game owns the
// services and provides them; nothing creates one on demand.
template <class T>
class Provided {
public:
    explicit Provided(T& service) : previous_(std::exchange(current_, &service)) {}
    ~Provided() { current_ = previous_; }
    Provided(const Provided&) = delete;
    Provided& operator=(const Provided&) = delete;

    static T& get() {
        if (!current_) fail(fmt::format("nobody provides {}", typeid(T).name()));
        return *current_;
    }

private:
    static inline T* current_ = nullptr;
    T* previous_;
};

} // namespace core
