/*
 * Appends participants' records to the roster, sharing their ownership.
 */
#include "match/LevelData.h"

namespace match {

void LevelData::addAIData(std::shared_ptr<AI_DataClass> ai_data) {
    if (ai_data) playersList.push_back(std::move(ai_data));
}

} // namespace match
