#pragma once

// Whether the game may reach its web services. The online services are not part of this build, so the flag stands
// true for the whole run; the screens that test it (the online start scene, the stores) already do so, and keep
// working unchanged once a real check sets it.
namespace menus {

struct InternetCheckController {
    static inline bool isInternetConnected = true;
};

} // namespace menus
