#pragma once

#include "platform/core/Handle.h"

#include <functional>
#include <optional>

// A value of the player that one part provides and any part reads or writes through the hub, such as the view's
// rotation (provided by the camera) or the rounds in the magazine (provided by the inventory). A value that nobody
// provides reads as missing; a value the hub keeps itself, such as the move input, is always there.
//
//     hub.Rotation.provide(this, [this] { return rotation(); }, [this](Vec2 r) { setRotation(r); });
//     const Vec2 look = hub.Rotation.get();
namespace first_person {

template <class T>
class HubValue {
public:
    HubValue() = default;
    HubValue(const HubValue&) = delete;
    HubValue& operator=(const HubValue&) = delete;

    // The latest provider wins; a provider without a setter makes the value read-only. It ends with its owner.
    template <std::derived_from<core::Tracked> Owner>
    void provide(Owner* owner, std::function<T()> get, std::function<void(const T&)> set = {}) {
        owner_ = owner;
        get_ = std::move(get);
        set_ = std::move(set);
        stored_.reset();
    }

    // The hub's own store, for values that are written by one part and read by others.
    void keep(T initial) {
        owner_ = nullptr;
        get_ = {};
        set_ = {};
        stored_ = std::move(initial);
    }

    void stopProviding(const core::Tracked* owner) {
        if (owner_ == owner) owner_ = nullptr;
    }

    bool isBound() const { return stored_.has_value() || (owner_ && get_); }

    std::optional<T> tryGet() const {
        if (stored_) return stored_;
        if (owner_ && get_) return get_();
        return std::nullopt;
    }

    // The value, or the fallback when it is missing.
    T get(T fallback = T{}) const { return tryGet().value_or(std::move(fallback)); }

    // False when nobody provides it or its provider does not take writes.
    bool set(const T& value) {
        if (stored_) {
            stored_ = value;
            return true;
        }
        if (!owner_ || !set_) return false;
        set_(value);
        return true;
    }

private:
    core::Handle<const core::Tracked> owner_;
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    std::optional<T> stored_;
};

} // namespace first_person
