#pragma once

#include "platform/core/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

#include <vector>

// The game's own weapon case and key, built from solids: a rugged case with a hinged lid, ribbed sides, corner
// guards, two latches, a carrying handle and trim in its tier's colour, a light that rises from inside when the lid
// opens; a key with a round bow in the tier's colour, a steel shaft and a cut bit. Sizes are metres; the case
// stands on its base, its front towards +z.
namespace scenes::main_menu {

struct CaseModelParts {
    scene::Object& root;
    scene::Object& lid;                               // Turns about its back edge: "Lid" in clips.
    scene::Object& light;                             // The glow and beam inside: "Light" in clips.
    std::vector<core::Handle<render::Renderer>> trim; // Wear the tier's colour.
};

struct KeyModelParts {
    scene::Object& root;
    scene::Object& turn; // What the key's clips move: "Turn".
    std::vector<core::Handle<render::Renderer>> trim;
};

// With `animated`, the case plays "animations/case/case.json" (disabled until an opening enables it) and the key
// "animations/case/key.json".
CaseModelParts buildCaseModel(scene::World& world, scene::Object* parent, core::Color trimColor, bool animated);
KeyModelParts buildKeyModel(scene::World& world, scene::Object* parent, core::Color trimColor, bool animated);

// A place far below every map for models that only menu cameras see, turned so that its +z faces the sun and what
// faces its camera is in daylight.
scene::Object& menuStagePlace(scene::World& world, std::string_view name, core::Vec3 position);

// The place's camera, looking at `target` from `eye` (both relative to the place).
render::Camera& menuStageCamera(scene::World& world, scene::Object& place, core::Vec3 eye, core::Vec3 target,
                                float fieldOfView);

} // namespace scenes::main_menu
