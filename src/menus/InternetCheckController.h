#pragma once

#include "platform/scene/Behaviour.h"

namespace menus {

// Whether the online features may try: the online start scene, the store popup, the server's time and the crafting
// timers ask it. It stays true; a failed request is handled where it fails.
class InternetCheckController : public scene::Behaviour {
public:
    static inline bool isInternetConnected = true;
};

} // namespace menus
