#pragma once

#include "platform/core/Log.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace core {

template <class T>
class Handle;

// Something that handles can point to. They read as null once it is destructed or has called `expire`.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { expire(); }

    bool isExpired() const { return expired_; }

protected:
    void expire() {
        expired_ = true;
        if (!anchor_) return;
        anchor_->alive = false;
        std::exchange(anchor_, nullptr)->release();
    }

private:
    template <class T>
    friend class Handle;

    // Outlives its target for as long as a handle needs to ask.
    struct Anchor {
        int references = 1;
        bool alive = true;

        void release();
    };

    Anchor* acquireAnchor() const {
        if (expired_) return nullptr;
        if (!anchor_) anchor_ = new Anchor;
        ++anchor_->references;
        return anchor_;
    }

    mutable Anchor* anchor_ = nullptr;
    bool expired_ = false;
};

// A weak reference: the way to keep an object or a behaviour across frames. It converts from a pointer or reference
// and to a pointer. T may be incomplete wherever the handle is only declared, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target)
        : target_(target), anchor_(target ? static_cast<const Tracked*>(target)->acquireAnchor() : nullptr) {}
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    Handle(const Handle& other) : target_(other.target_), anchor_(other.anchor_) {
        if (anchor_) ++anchor_->references;
    }
    Handle(Handle&& other) noexcept : target_(other.target_), anchor_(std::exchange(other.anchor_, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(target_, other.target_);
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~Handle() {
        if (anchor_) anchor_->release();
    }

    T* get() const { return anchor_ && anchor_->alive ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) fail("a null handle was followed");
        return *target_;
    }

private:
    T* target_ = nullptr;
    Tracked::Anchor* anchor_ = nullptr;
};

} // namespace core
