#pragma once

#include "match/AI_DataClass.h"
#include "platform/scene/Behaviour.h"

#include <memory>

// Attaches a participant's record to its object (the player's and each bot's), so that damage and death handling find
// the records of victim and killer from the objects involved. It always carries a record: a fresh one until the spawn
// manager hands it another.
namespace match {

class AI_DataClass_Component : public scene::Behaviour {
public:
    std::shared_ptr<AI_DataClass> ai_Data = std::make_shared<AI_DataClass>();

    void replaceAI_Data(std::shared_ptr<AI_DataClass> newAI_Data) {
        if (newAI_Data) ai_Data = std::move(newAI_Data);
    }

    // The record of the participant that the object belongs to (on it or a parent), or null.
    static AI_DataClass* recordOf(const scene::Object* object);
};

} // namespace match
