#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"

#include <string>

// The skins browser's stage: one weapon model at a time, lit, turned to show its side, in the skin being viewed. It
// stands far below the maps' ground, out of any other camera's way; the screen shows its camera in a view.
namespace scenes::blueprints {

class SkinPreviewStage : public scene::Behaviour {
public:
    core::Handle<scene::Object> slot;
    core::Handle<render::Camera> camera;

    // Builds the object's model unless it shows already, and puts the skin on it.
    void show(std::string_view object, std::string_view skin);
    const std::string& objectShown() const { return object_; }
    const std::string& skinShown() const { return skin_; }

private:
    void frame();
    core::Handle<scene::Object> model_;
    std::string object_, skin_;
};

scene::Object& skinPreviewStage(scene::World& world);

} // namespace scenes::blueprints
