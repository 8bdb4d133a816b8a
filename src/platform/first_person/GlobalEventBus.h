#pragma once

#include "platform/core/Handle.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Process-wide named events, with plain arguments and optionally a result, for parts of the game that do not know
// each other; the framework's own is "HUDText" (transform, text), and the game names the rest.
//
//     GlobalEventBus::subscribe<bool>("Show Marker", this, &Marker::show);
//     GlobalEventBus::send("Show Marker", false);
//     std::optional<bool> busy = GlobalEventBus::ask<bool>("Is Busy");
//
// A subscriber hears a send only when its argument types are exactly the sent ones. Every subscription has an owner
// and ends with it. The bus is emptied when the game restarts.
namespace first_person {

class GlobalEventBus {
public:
    template <class... Args, class Owner, class Handler>
    static void subscribe(std::string_view name, Owner* owner, Handler handler) {
        add(name, owner, std::function<void(const Args&...)>{bindTo(owner, handler)});
    }

    // A subscriber that answers; `ask` takes the first answer.
    template <class Result, class... Args, class Owner, class Handler>
    static void answer(std::string_view name, Owner* owner, Handler handler) {
        add(name, owner, std::function<Result(const Args&...)>{bindTo(owner, handler)});
    }

    static void unsubscribe(std::string_view name, const core::Tracked* owner);

    // Sent without requiring a subscriber.
    template <class... Args>
    static void send(std::string_view name, const Args&... args) {
        for (const std::any& entry : current(name)) {
            if (const auto* call = std::any_cast<std::function<void(const Args&...)>>(&entry)) (*call)(args...);
        }
    }

    template <class Result, class... Args>
    static std::optional<Result> ask(std::string_view name, const Args&... args) {
        for (const std::any& entry : current(name)) {
            if (const auto* call = std::any_cast<std::function<Result(const Args&...)>>(&entry))
                return (*call)(args...);
        }
        return std::nullopt;
    }

    static bool hasSubscribers(std::string_view name) { return !current(name).empty(); }

private:
    template <class Owner, class Handler>
    static auto bindTo(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return [owner, handler](const auto&... args) { return (owner->*handler)(args...); };
        } else {
            return handler;
        }
    }

    static void add(std::string_view name, const core::Tracked* owner, std::any call);

    // The calls of the living subscribers, copied so that a handler may subscribe or unsubscribe.
    static std::vector<std::any> current(std::string_view name);
};

} // namespace first_person
