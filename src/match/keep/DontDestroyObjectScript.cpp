/*
 * Keeps the object on creation and raises a global count that is not lowered here.
 */
#include "match/keep/DontDestroyObjectScript.h"

#include "platform/scene/Object.h"
#include "state/GlobalVars.h"

namespace match {

void DontDestroyObjectScript::onCreate() {
    object().keepAcrossScenes();
    ++state::GlobalVars.objectsToNotDestroyOnLoadNum;
}

} // namespace match
