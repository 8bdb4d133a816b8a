#pragma once

#include "app/Environment.h"

#include <string>

namespace bench {

// The save part of the `load` kind: the real game in its first scene with 300 owned weapons (all written anew by each
// save) and 50 cases, saved and
// committed again and again, each time with a changed amount of gold. Gives one JSON object, {"save_ms": median}.
std::string measureSave(const app::Environment& environment);

} // namespace bench
