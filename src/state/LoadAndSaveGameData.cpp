/*
 * Passes the scene's load and save on to `GlobalVars`, which does the work.
 */
#include "state/LoadAndSaveGameData.h"

#include "state/GlobalVars.h"

namespace state {

void LoadAndSaveGameData::loadGameData() { GlobalVars.LoadGameData(); }

void LoadAndSaveGameData::saveGameData() { GlobalVars.SaveGameData(); }

} // namespace state
