#pragma once

#include "platform/core/Strings.h"
#include "platform/scene/Object.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace scene {

// Lets a world find by tag and by type without walking its tree. Results are of active objects, oldest first.
class ObjectIndex {
public:
    void addTagged(Object& object);
    void removeTagged(Object& object);
    const std::vector<Object*>& tagged(std::string_view tag) const;

    void add(Behaviour& behaviour);
    void remove(Behaviour& behaviour);

    // `matches` is asked about one behaviour of each class.
    std::vector<Behaviour*> activeBehaviours(bool (*matches)(Behaviour&)) const;

private:
    core::StringMap<std::vector<Object*>> byTag_;
    std::unordered_map<std::type_index, std::map<std::uint64_t, Behaviour*>> byClass_;
};

} // namespace scene
