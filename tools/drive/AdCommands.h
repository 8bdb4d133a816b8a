#pragma once

#include "drive/Driver.h"

namespace drive {

// The commands of a stand-in ad network, for playing the rewarded-ad features without one:
//   ads ready     the first network of the ad controller has a rewarded ad ready from now on;
//   ads approve [PRIZE]   that network reports the ad it showed as watched to the end, and then, where a prize is
//                         given, the gold that the ad pays, as a network that pays a prize does.
// An ad that was never shown cannot be approved, so a script sees what a player would.
void addAdCommands(Driver& driver);

} // namespace drive
