#pragma once

#include "platform/core/Color.h"
#include "platform/scene/World.h"

// The words that every behaviour is written in. A folder takes them into its own namespace with
// `using namespace scene::vocabulary;`, which opens nothing else of `core` or `scene`.
namespace scene::vocabulary {

using core::Color;
using core::Event;
using core::Handle;
using core::Mat4;
using core::Quat;
using core::Vec2;
using core::Vec3;
using core::Vec4;

using scene::Behaviour;
using scene::Inactive;
using scene::Keep;
using scene::LayerMask;
using scene::Message;
using scene::Object;
using scene::Receiver;
using scene::Routine;
using scene::RoutineHandle;
using scene::Template;
using scene::World;

using scene::endOfFrame;
using scene::nextFrame;
using scene::seconds;
using scene::stopRoutine;
using scene::until;
using scene::untilEnded;
using scene::untilFound;

} // namespace scene::vocabulary
