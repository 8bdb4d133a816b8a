#pragma once

#include "platform/core/Strings.h"

#include <functional>
#include <string>
#include <string_view>

namespace scene {

class Object;
class World;

// A recipe for an object. `build` fills a fresh root; no hook runs until it has returned.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return build != nullptr; }
};

// The scenes by name and the templates by resource path.
class Registry {
public:
    // Creates a scene's objects; no hook runs until it has returned.
    using SceneBuilder = std::function<void(World&)>;

    void addScene(std::string_view name, SceneBuilder build);

    // The template's name is the path's last piece.
    void addTemplate(std::string_view path, std::function<void(Object&)> build);

    const SceneBuilder* findScene(std::string_view name) const;
    const Template* findTemplate(std::string_view path) const;

private:
    core::StringMap<SceneBuilder> scenes_;
    core::StringMap<Template> templates_;
};

} // namespace scene
