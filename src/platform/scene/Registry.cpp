/*
 * Stores builders under a scene's name or a template's path and hands back pointers to them, null
 * for an unknown key. Adding a key again replaces its entry.
 */
#include "platform/scene/Registry.h"

namespace scene {
namespace {

template <class Value>
const Value* lookUp(const core::StringMap<Value>& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

void Registry::addScene(std::string_view name, SceneBuilder build) { scenes_[std::string{name}] = std::move(build); }

void Registry::addTemplate(std::string_view path, std::function<void(Object&)> build) {
    // The key stays the whole path: "Props/Door" is found by that, and its template is named
    // "Door".
    templates_[std::string{path}] = {std::string{core::split(path, "/").back()}, std::move(build)};
}

const Registry::SceneBuilder* Registry::findScene(std::string_view name) const { return lookUp(scenes_, name); }

const Template* Registry::findTemplate(std::string_view path) const { return lookUp(templates_, path); }

} // namespace scene
