#pragma once

#include "platform/core/Event.h"
#include "platform/core/Provided.h"
#include "platform/scene/Object.h"
#include "platform/scene/ObjectIndex.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/System.h"
#include "platform/scene/TickList.h"

#include <optional>

namespace scene {

// The running scene: it owns every object and system, and steps them frame by frame.
class World {
public:
    World() = default;
    ~World();

    // One frame, in this order: physics steps, updates, routines, timed calls, late updates, end-of-frame waits,
    // deferred destruction, scene change. Behaviours that are due to start do so between these.
    void runFrame(float seconds);

    GameTime& time() { return time_; }
    Registry& registry() { return registry_; }

    // An empty object at its parent's origin.
    Object& create(std::string_view name, Object* parent = nullptr);

    // An object that `fill` sets up completely before any of its hooks runs.
    Object& build(std::string_view name, const std::function<void(Object&)>& fill, Object* parent = nullptr);

    // The template registered under the resource path. An unknown path is a logged error, and gives an empty one.
    const Template& templateAt(std::string_view path) const;

    // A new object named after the template plus "(Clone)"; null for an empty template. The position and rotation
    // are in world space, and are set before the hooks run.
    Object* instantiate(const Template& recipe, Object* parent = nullptr);
    Object* instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent = nullptr);
    Object* instantiate(std::string_view path, Object* parent = nullptr) {
        return instantiate(templateAt(path), parent);
    }

    // The same, giving the new object's first T.
    template <class T, class Source>
    T* instantiate(const Source& source, Object* parent = nullptr) {
        const Object* object = instantiate(source, parent);
        return object ? object->getInChildren<T>(Inactive::Include) : nullptr;
    }

    const std::vector<Object*>& roots() const { return roots_; }

    // Searches see active objects only, kept ones included. By name is slow, since it walks the tree.
    Object* findByName(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const { return index_.tagged(tag); }
    int countWithTag(std::string_view tag) const { return static_cast<int>(index_.tagged(tag).size()); }

    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        const auto isT = [](Behaviour& behaviour) { return dynamic_cast<T*>(&behaviour) != nullptr; };
        for (Behaviour* behaviour : index_.activeBehaviours(isT))
            found.push_back(dynamic_cast<T*>(behaviour));
        return found;
    }

    template <class T>
    T* find() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    // The first takes effect at this frame's end; the second lets one more frame be seen, such as a loading screen.
    // The latest request holds. An unknown name is a logged error, changes nothing and gives false.
    bool loadScene(std::string_view name) { return requestScene(name, 0); }
    bool loadSceneAsync(std::string_view name) { return requestScene(name, 1); }

    const std::string& sceneName() const { return sceneName_; }
    bool isLoadingScene() const { return sceneRequest_.has_value(); }

    // With the scene's name, after its creation and enable hooks and before its start hooks.
    core::Event<const std::string&> sceneLoaded;

    template <std::derived_from<System> T, class... Args>
    T& addSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        systems_.push_back(std::move(system));
        return added;
    }

    template <std::derived_from<System> T>
    T* findSystem() const {
        for (const auto& system : systems_) {
            const System& candidate = *system;
            if (typeid(candidate) == typeid(T)) return static_cast<T*>(system.get());
        }
        return nullptr;
    }

    template <std::derived_from<System> T>
    T& system() const {
        T* found = findSystem<T>();
        if (!found) core::fail(fmt::format("the world has no {}", typeid(T).name()));
        return *found;
    }

    // How many behaviours a pass of this hook visits.
    std::size_t tickingCount(Tick tick) const { return tickLists_[static_cast<std::size_t>(tick)].size(); }

private:
    friend class Behaviour;
    friend class Object;

    struct SceneRequest {
        std::string name;
        int framesToWait;
    };

    bool requestScene(std::string_view name, int framesToWait);
    void runSystems(void (System::*phase)());
    void runTick(Tick tick);
    void startBehaviours();
    void destroyDoomed();
    void destroyRoots(bool evenKept);
    void changeSceneIfDue();
    void freeRetired();

    core::Provided<World> provided_{*this};
    GameTime time_;
    Registry registry_;
    Scheduler scheduler_{time_};
    ObjectIndex index_;
    std::vector<std::unique_ptr<System>> systems_;
    std::array<TickList, kTickCount> tickLists_{{{Tick::PhysicsStep, &Behaviour::onPhysicsStep},
                                                 {Tick::Update, &Behaviour::onUpdate},
                                                 {Tick::LateUpdate, &Behaviour::onLateUpdate}}};

    std::uint64_t nextId_ = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Handle<Behaviour>> unstarted_;

    // Doomed things still work, and are destroyed at the frame's end. Retired ones are destroyed, and only their
    // memory waits for the frame's end, so that no call can lose its own object.
    std::vector<Handle<Object>> doomedObjects_;
    std::vector<Handle<Behaviour>> doomedBehaviours_;
    std::vector<std::uint64_t> retiredObjects_;
    std::vector<std::unique_ptr<Behaviour>> retiredBehaviours_;

    std::string sceneName_;
    std::optional<SceneRequest> sceneRequest_;

    // Present while a scene is being built: its roots wake together, once all of it stands.
    std::optional<std::vector<Object*>> unwokenRoots_;
};

// The running world, for static code. A behaviour has its own `world()`.
inline World& world() { return core::Provided<World>::get(); }

// Waits until an active object has a T, and keeps it in the slot.
template <class T>
auto untilFound(Handle<T>& slot) {
    return until([&slot] { return (slot = world().find<T>()) != nullptr; });
}

} // namespace scene
