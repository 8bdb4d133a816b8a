/*
 * Climbs from an object to its participant's record and lends it as a raw pointer, without sharing
 * ownership.
 */
#include "match/AI_DataClass_Component.h"

#include "platform/scene/Object.h"

namespace match {

AI_DataClass* AI_DataClass_Component::recordOf(const scene::Object* object) {
    const auto* component = object ? object->getInParents<AI_DataClass_Component>() : nullptr;
    return component ? component->ai_Data.get() : nullptr;
}

} // namespace match
