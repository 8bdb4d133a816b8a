#pragma once

#include "platform/core/Handle.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace core {

// A synchronous notification. Every handler has an owner and is never called once that owner is gone.
//
// Handlers run in the order in which they subscribed. A raise reaches those that were subscribed when it began and
// still are when their turn comes; a handler may subscribe, unsubscribe, raise the event again or destroy it.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { clear(); }

    // The handler is a member function of the owner or any callable; it takes the event's arguments or none.
    // Subscribing twice calls it twice.
    template <std::derived_from<Tracked> Owner, class Handler>
    void subscribe(Owner* owner, Handler handler) {
        auto subscription = std::make_shared<Subscription>();
        subscription->owner = owner;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            subscription->method = handler;
            subscription->call = adapt(std::bind_front(handler, owner));
        } else {
            subscription->call = adapt(std::move(handler));
        }
        dropDead();
        subscriptions_.push_back(std::move(subscription));
    }

    // Removes the latest subscription of this owner and member function, if there is one.
    template <class Method>
    void unsubscribe(const Tracked* owner, Method method) {
        const auto found = std::find_if(subscriptions_.rbegin(), subscriptions_.rend(), [&](const auto& entry) {
            const Method* subscribed = std::any_cast<Method>(&entry->method);
            return entry->owner == owner && subscribed && *subscribed == method;
        });
        if (found != subscriptions_.rend()) (*found)->owner = nullptr;
        dropDead();
    }

    // Removes all of the owner's subscriptions.
    void unsubscribe(const Tracked* owner) {
        for (const auto& entry : subscriptions_) {
            if (entry->owner == owner) entry->owner = nullptr;
        }
        dropDead();
    }

    void clear() {
        for (const auto& entry : subscriptions_)
            entry->owner = nullptr;
        subscriptions_.clear();
    }

    bool hasSubscribers() const {
        return std::ranges::any_of(subscriptions_, [](const auto& entry) { return entry->owner != nullptr; });
    }

    void raise(Args... args) const {
        const auto subscribed = subscriptions_;
        for (const auto& entry : subscribed) {
            if (entry->owner) entry->call(args...);
        }
    }

private:
    struct Subscription {
        Handle<const Tracked> owner;
        std::any method;
        std::function<void(Args...)> call;
    };

    template <class Callable>
    static std::function<void(Args...)> adapt(Callable callable) {
        if constexpr (std::invocable<Callable&, Args...>) {
            return callable;
        } else {
            return [callable = std::move(callable)](Args...) mutable { callable(); };
        }
    }

    void dropDead() {
        std::erase_if(subscriptions_, [](const auto& entry) { return !entry->owner; });
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

} // namespace core
