/*
 * Keeps two lookups for the world: active objects by tag, and behaviours by their exact class,
 * both in order of id. Tags are entered and withdrawn as activity changes, while behaviours are
 * filed whether active or not and filtered at each search.
 */
#include "platform/scene/ObjectIndex.h"

#include <algorithm>

namespace scene {

void ObjectIndex::addTagged(Object& object) {
    if (object.tag() == kUntagged) return;
    std::vector<Object*>& list = byTag_[object.tag()];
    // A reactivated object may be older than those listed: id 3 goes between 1 and 5.
    list.insert(std::ranges::upper_bound(list, object.id(), {}, &Object::id), &object);
}

void ObjectIndex::removeTagged(Object& object) {
    if (object.tag() != kUntagged) std::erase(byTag_[object.tag()], &object);
}

const std::vector<Object*>& ObjectIndex::tagged(std::string_view tag) const {
    static const std::vector<Object*> kNone;
    const auto found = byTag_.find(tag);
    return found == byTag_.end() ? kNone : found->second;
}

void ObjectIndex::add(Behaviour& behaviour) { byClass_[typeid(behaviour)].emplace(behaviour.id_, &behaviour); }

void ObjectIndex::remove(Behaviour& behaviour) { byClass_[typeid(behaviour)].erase(behaviour.id_); }

std::vector<Behaviour*> ObjectIndex::activeBehaviours(bool (*matches)(Behaviour&)) const {
    std::vector<Behaviour*> found;
    for (const auto& [type, behaviours] : byClass_) {
        if (behaviours.empty() || !matches(*behaviours.begin()->second)) continue;
        for (const auto& [id, behaviour] : behaviours) {
            if (behaviour->object().isActive()) found.push_back(behaviour);
        }
    }
    // Only each class's own map is in order: ids 1, 4 of one class and 2 of another arrive as 1,
    // 4, 2.
    std::ranges::sort(found, {}, &Behaviour::id_);
    return found;
}

} // namespace scene
