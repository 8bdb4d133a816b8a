/*
 * Steps the world through its frames and governs how objects come and go. Creation and
 * instantiation all end in build(), which holds an object back until it is filled. Destruction has
 * two stages: doomed things are destroyed late in the frame, and the memory of destroyed ones is
 * freed by freeRetired() as the frame's last act, when no hook, routine or call is running. A
 * scene change falls between the two, so the old scene is gone before the new one is built.
 */
#include "platform/scene/World.h"

#include <algorithm>

namespace scene {

World::~World() {
    // Objects go before the systems, which their parting hooks may still use.
    destroyRoots(true);
    freeRetired();
    // The newest goes first, so a system outlives those added after it.
    while (!systems_.empty())
        systems_.pop_back();
}

void World::runFrame(float seconds) {
    time_.beginFrame(seconds);
    startBehaviours();
    runSystems(&System::beginFrame);

    while (time_.takePhysicsStep()) {
        runTick(Tick::PhysicsStep);
        runSystems(&System::physicsStep);
    }
    runSystems(&System::beforeUpdates);

    runTick(Tick::Update);
    scheduler_.resumeDueRoutines();
    scheduler_.runDueCalls();
    startBehaviours();
    runSystems(&System::afterUpdates);

    runTick(Tick::LateUpdate);
    scheduler_.resumeEndOfFrameRoutines();

    destroyDoomed();
    changeSceneIfDue();
    // Nothing is drawn before it has started, or after its start has asked for its end.
    startBehaviours();
    destroyDoomed();
    runSystems(&System::endFrame);
    freeRetired();
}

Object& World::create(std::string_view name, Object* parent) { return build(name, nullptr, parent); }

Object& World::build(std::string_view name, const std::function<void(Object&)>& fill, Object* parent) {
    const std::uint64_t id = nextId_++;
    Object& object = *objects_.emplace(id, new Object{*this, id, name}).first->second;
    // Set before `fill` runs and cleared only after it, which keeps hooks from seeing a half-built
    // object.
    object.underConstruction_ = true;
    object.parent_ = parent;
    object.layer_ = parent ? parent->layer_ : 0;
    object.siblings().push_back(&object);
    object.follow(parent, false);
    if (parent && parent->isExpired()) object.retire();

    if (fill) fill(object);

    // Roots built while a scene is being made are only noted here; changeSceneIfDue() wakes them
    // together.
    if (unwokenRoots_ && !object.parent_) {
        unwokenRoots_->push_back(&object);
    } else {
        object.underConstruction_ = false;
        object.refreshActivity();
    }
    return object;
}

const Template& World::templateAt(std::string_view path) const {
    if (const Template* found = registry_.findTemplate(path)) return *found;
    core::logError("there is no template \"{}\"", path);
    // Static, so that the returned reference stays good after the call.
    static const Template kEmpty;
    return kEmpty;
}

Object* World::instantiate(const Template& recipe, Object* parent) {
    return recipe ? &build(recipe.name + "(Clone)", recipe.build, parent) : nullptr;
}

Object* World::instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent) {
    if (!recipe) return nullptr;
    // The pose is set after the recipe has run, so it replaces any that the recipe gave. As part
    // of the fill, it is also in place before the object wakes.
    const auto buildInPlace = [&](Object& object) {
        recipe.build(object);
        object.setPosition(position);
        object.setRotation(rotation);
    };
    return instantiate(Template{recipe.name, buildInPlace}, parent);
}

Object* World::findByName(std::string_view name) const {
    Object* match = nullptr;
    // Answers whether to go on: false after a match ends the walk, and with it the loop over the
    // roots.
    const auto look = [&](Object& object) {
        if (object.isActive() && object.name() == name) match = &object;
        return !match;
    };
    for (const Object* root : roots_) {
        if (root->isActive() && !root->walk(Inactive::Skip, look)) break;
    }
    return match;
}

Object* World::findWithTag(std::string_view tag) const {
    const std::vector<Object*>& tagged = index_.tagged(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

bool World::requestScene(std::string_view name, int framesToWait) {
    // changeSceneIfDue() calls the scene it looks up without checking, so an unknown name has to
    // stop here.
    if (!registry_.findScene(name)) {
        core::logError("there is no scene \"{}\"", name);
        return false;
    }
    // A request repeated every frame must not put itself off for ever.
    if (sceneRequest_) framesToWait = std::min(framesToWait, sceneRequest_->framesToWait);
    // The newer name wins but the shorter wait stays: with 0 frames left, a request for 1 still
    // leaves 0.
    sceneRequest_ = {std::string{name}, framesToWait};
    return true;
}

void World::runSystems(void (System::*phase)()) {
    // The size is read anew each time, so a system added during a phase still takes part in it.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        (*systems_[i].*phase)();
}

void World::runTick(Tick tick) {
    // Repeated before each tick, so that a behaviour created in one physics step has started
    // before the next.
    startBehaviours();
    tickLists_[static_cast<std::size_t>(tick)].run();
}

void World::startBehaviours() {
    while (!unstarted_.empty()) {
        // The list is taken out first because a start may add behaviours; the outer loop then
        // starts those too.
        for (const Handle<Behaviour>& behaviour : std::exchange(unstarted_, {})) {
            if (behaviour) behaviour->start();
        }
    }
}

void World::destroyDoomed() {
    // Destruction may doom more things, so this goes on until both lists stay empty.
    while (!doomedBehaviours_.empty() || !doomedObjects_.empty()) {
        for (const Handle<Behaviour>& behaviour : std::exchange(doomedBehaviours_, {})) {
            if (behaviour) behaviour->destroyBehaviourNow();
        }
        for (const Handle<Object>& object : std::exchange(doomedObjects_, {})) {
            if (object) object->destroyNow();
        }
    }
}

void World::destroyRoots(bool evenKept) {
    // Parting hooks may leave new objects behind.
    while (true) {
        // A copy, since roots_ changes while its objects are destroyed.
        std::vector<Object*> leaving = roots_;
        std::erase_if(leaving, [&](const Object* root) { return root->kept_ && !evenKept; });
        if (leaving.empty()) return;
        Object::destroyTogether(leaving);
    }
}

void World::changeSceneIfDue() {
    // Compares before counting down: 0 is due now, while 1 returns, leaves 0 and is due in the
    // next frame.
    if (!sceneRequest_ || sceneRequest_->framesToWait-- > 0) return;
    // Cleared before the scene is built, so a request made during the change stands and is handled
    // in a later frame.
    const std::string name = std::exchange(sceneRequest_, std::nullopt)->name;

    destroyRoots(false);
    // The hooks of the leaving objects may have doomed kept ones.
    destroyDoomed();
    sceneName_ = name;
    time_.sceneLoadedAt_ = time_.now_;

    unwokenRoots_.emplace();
    (*registry_.findScene(name))(*this);
    // Taken away before the roots wake, so that objects created by their hooks are woken by
    // build() itself.
    const std::vector<Object*> built = *std::exchange(unwokenRoots_, std::nullopt);
    for (Object* root : built)
        root->underConstruction_ = false;
    // Runs only after every root's flag is cleared, so no hook meets a root still marked as
    // unfinished.
    Object::refreshActivity(built);
    sceneLoaded.raise(sceneName_);
}

void World::freeRetired() {
    // A routine's variables may refer to its behaviour, so routines go first.
    scheduler_.sweep();
    retiredBehaviours_.clear();
    for (const std::uint64_t id : std::exchange(retiredObjects_, {}))
        objects_.erase(id);
}

} // namespace scene
