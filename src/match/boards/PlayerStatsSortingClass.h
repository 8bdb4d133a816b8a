#pragma once

#include "match/AI_DataClass.h"

// A participant's score apart from its record, ranked as the boards rank records: more frags first, then fewer
// deaths.
namespace match {

struct PlayerStatsSortingClass {
    int playerIDinArr = 0;
    int fragsMade = 0;
    int deathTimes = 0;

    int CompareTo(const PlayerStatsSortingClass& other) const {
        return compareScores(fragsMade, deathTimes, other.fragsMade, other.deathTimes);
    }
    bool operator<(const PlayerStatsSortingClass& other) const { return CompareTo(other) < 0; }
};

} // namespace match
