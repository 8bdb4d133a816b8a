#pragma once

#include "match/AI_DataClass.h"
#include "platform/scene/Behaviour.h"

#include <memory>
#include <vector>

// The match's roster, on the scene object "LevelData": every participant's record once (team 1 first, each record's
// `ai_ID` its index, as the spawn manager keeps it) and the round wins of both teams. It shares the records with the
// participants' components; the records live as long as any of them.
namespace match {

class LevelData : public scene::Behaviour {
public:
    std::vector<std::shared_ptr<AI_DataClass>> playersList;
    int CT_Wins = 0;
    int T_Wins = 0;

    // The match is counted in the statistics and its gold paid into the wallet once, whichever screen gets there
    // first and however often it is shown.
    bool matchCounted = false;
    bool goldPaid = false;

    // Appends, with no test for duplicates and no ordering; a missing record is skipped.
    void addAIData(std::shared_ptr<AI_DataClass> ai_data);
};

} // namespace match
