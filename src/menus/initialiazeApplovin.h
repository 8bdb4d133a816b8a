#pragma once

#include "platform/scene/Behaviour.h"

// Starts the SDK of the network behind `ApplovinShowAD` in a build that has one; this build has none to start.
namespace menus {

class initialiazeApplovin : public scene::Behaviour {};

} // namespace menus
