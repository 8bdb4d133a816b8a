#pragma once

#include "platform/scene/Object.h"

#include <optional>
#include <tuple>

// A named question to one object and, upward, its parents, answered by whichever behaviour there knows: "GetInventory",
// "GetItemCount", "TryGiveItem", "TryGiveUnitBank", "TryGiveUnits". It travels as a named message, so no receiver is
// required and the nearest answer wins.
//
//     auto given = TargetedEvent<bool, const ItemKind*, int>::sendUpwards(collider.object(), "TryGiveItem", kind, id);
//
//     void answer(Message& message) override {
//         TargetedEvent<bool, const ItemKind*, int>::on(message, "TryGiveItem",
//                                                        [this](const ItemKind* kind, int id) { return give(kind, id);
//                                                        });
//     }
namespace first_person {

template <class Result, class... Args>
class TargetedEvent {
public:
    static std::optional<Result> sendUpwards(scene::Object& target, std::string_view name, Args... args) {
        const TargetedEvent event{{std::move(args)...}};
        target.sendUpwards({name, event});
        return event.reply_;
    }

    static std::optional<Result> send(scene::Object& target, std::string_view name, Args... args) {
        const TargetedEvent event{{std::move(args)...}};
        target.send({name, event});
        return event.reply_;
    }

    // Answers the question if it is this one and nobody nearer has answered it yet.
    template <class Handler>
    static void on(scene::Message& message, std::string_view name, Handler&& handler) {
        message.on<TargetedEvent>(name, [&](const TargetedEvent& event) {
            if (!event.reply_) event.reply_ = std::apply(handler, event.arguments_);
        });
    }

private:
    explicit TargetedEvent(std::tuple<Args...> arguments) : arguments_(std::move(arguments)) {}

    std::tuple<Args...> arguments_;
    mutable std::optional<Result> reply_;
};

} // namespace first_person
