#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <vector>

// Finding and calling the behaviours of an object that answer one kind of UI event, such as presses, drags or 2D
// triggers. Only active objects and enabled behaviours answer.
namespace ui {

// Calls `call` with each of the object's handlers of the kind, in their order. A handler may change the object's
// behaviours, so the list is copied first. A null object is left alone.
template <class Handler, class Call>
void sendTo(scene::Object* object, Call call) {
    if (!object || !object->isActive()) return;
    std::vector<core::Handle<scene::Behaviour>> behaviours;
    for (const auto& behaviour : object->behaviours())
        behaviours.emplace_back(behaviour.get());
    for (scene::Behaviour* behaviour : behaviours) {
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(behaviour)) call(*handler);
    }
}

template <class Handler>
bool takes(const scene::Object& object) {
    return std::ranges::any_of(object.behaviours(), [](const auto& behaviour) {
        return behaviour->isActiveAndEnabled() && dynamic_cast<Handler*>(behaviour.get()) != nullptr;
    });
}

// The object itself or the nearest above it that has a handler of the kind; null if none has.
template <class Handler>
scene::Object* nearestTaking(scene::Object* object) {
    for (scene::Object* at = object; at; at = at->parent()) {
        if (takes<Handler>(*at)) return at;
    }
    return nullptr;
}

} // namespace ui
