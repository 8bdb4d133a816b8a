/*
 * Keeps the tree of objects, decides which of them are active, delivers messages and takes objects
 * apart. Whether an object is active is derived from its own switch and its parent, so switching,
 * reparenting and destroying change those inputs first and then refresh the branch. Refreshing
 * settles the flags and the tag index for the branch before the collected behaviours react.
 * Destruction takes the same path, then tells the behaviours, unlinks the objects and leaves their
 * ids with the world.
 */
#include "platform/scene/Object.h"

#include "platform/scene/World.h"

#include <algorithm>

namespace scene {

void Object::setTag(std::string_view tag) {
    // The index files an object under its present tag, so it must leave before tag_ changes and
    // enter after. An inactive object is not in it; propagateActivity enters it later.
    if (active_) world_.index_.removeTagged(*this);
    tag_ = tag;
    if (active_) world_.index_.addTagged(*this);
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) return core::logError("{}: there is no layer {}", name_, layer);
    if (std::exchange(layer_, layer) != layer) markBranchChanged();
}

void Object::setLayerWithChildren(int layer) {
    setLayer(layer);
    for (Object* child : children_)
        child->setLayerWithChildren(layer);
}

void Object::setActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    markBranchChanged();
    // Below an inactive parent this changes only activeSelf_: propagateActivity finds active_
    // still false and stops.
    refreshActivity();
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

bool Object::isAtOrBelow(const Object& other) const {
    return this == &other || (parent_ && parent_->isAtOrBelow(other));
}

void Object::setParent(Object* parent, Keep keep) {
    if (parent == parent_ || dying_) return;
    if (parent && parent->isAtOrBelow(*this)) return core::logError("{} cannot go below itself", name_);
    // A child shares its parent's fate.
    if (parent && parent->isExpired()) return destroyNow();

    // siblings() goes by parent_, so the old list must be left before the assignment and the new
    // one joined after it.
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    follow(parent, keep == Keep::WorldPose);
    refreshActivity();
}

Object* Object::child(int index) const { return index >= 0 && index < childCount() ? children_[index] : nullptr; }

int Object::siblingIndex() const { return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin()); }

void Object::setSiblingIndex(int index) {
    std::vector<Object*>& list = siblings();
    if (std::erase(list, this) == 0) return;
    // The list is already one shorter here. Moving A of A, B, C to index 5 clamps to 2 and gives
    // B, C, A.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
    markBranchChanged();
}

Object& Object::addChild(std::string_view name) { return world_.create(name, this); }

Object* Object::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto found = std::ranges::find(children_, path.substr(0, slash), &Object::name_);
    if (found == children_.end()) return nullptr;
    // For "Door/Handle" the slash is at 4: the child "Door" is found, then asked for "Handle".
    // Only the first child of that name is tried.
    return slash == std::string_view::npos ? *found : (*found)->findChild(path.substr(slash + 1));
}

Object* Object::findDescendant(std::string_view name) const {
    Object* match = nullptr;
    walk(Inactive::Include, [&](Object& object) {
        if (&object != this && object.name_ == name) match = &object;
        return !match;
    });
    return match;
}

void Object::send(Message message, Receiver receiver) {
    std::vector<Behaviour*> listeners;
    appendBehaviours(listeners);
    deliver(message, std::move(listeners), receiver);
}

void Object::sendUpwards(Message message, Receiver receiver) {
    std::vector<Behaviour*> listeners;
    for (const Object* object = this; object; object = object->parent_)
        object->appendBehaviours(listeners);
    deliver(message, std::move(listeners), receiver);
}

void Object::broadcast(Message message, Receiver receiver) {
    deliver(message, getAllInChildren<Behaviour>(), receiver);
}

void Object::destroy() { world_.doomedObjects_.emplace_back(this); }

void Object::destroyAfter(float delay) {
    world_.scheduler_.schedule(*this, "destroy", delay, [this] { destroy(); });
}

void Object::destroyNow() { destroyTogether(std::array{this}); }

void Object::destroyChildren() {
    // destroy() only queues, so children_ keeps its shape during the loop.
    for (Object* child : children_)
        child->destroy();
}

void Object::attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *behaviours_.emplace_back(std::move(behaviour));
    attached.object_ = this;
    attached.id_ = world_.nextId_++;
    // An expired object still takes ownership, so the reference returned by adopt() stays good,
    // but the behaviour is retired at once and ensureCreated is passed over.
    if (isExpired()) return attached.retire();

    world_.index_.add(attached);
    markBranchChanged();
    attached.ensureCreated();
    attached.syncRunning();
}

void Object::remove(Behaviour& behaviour) {
    behaviour.retire();
    const auto owner = std::ranges::find(behaviours_, &behaviour, &std::unique_ptr<Behaviour>::get);
    world_.retiredBehaviours_.push_back(std::move(*owner));
    behaviours_.erase(owner);
    markBranchChanged();
}

std::vector<Object*>& Object::siblings() const { return parent_ ? parent_->children_ : world_.roots_; }

void Object::appendBehaviours(std::vector<Behaviour*>& list) const {
    for (const auto& behaviour : behaviours_)
        list.push_back(behaviour.get());
}

// Who hears a message is settled when it is sent: a listener that switches the object off does not silence the rest.
void Object::deliver(Message& message, std::vector<Behaviour*> listeners, Receiver receiver) const {
    // Activity is checked once for all, but finished_ before each call, since an earlier listener
    // may destroy a later one.
    std::erase_if(listeners, [](const Behaviour* listener) { return !listener->object().active_; });
    for (Behaviour* listener : listeners) {
        if (!listener->finished_) listener->answer(message);
    }
    if (receiver == Receiver::Required && !message.wasAnswered()) {
        core::logError("nobody answers the message \"{}\" sent to {}", message.name(), name_);
    }
}

void Object::refreshActivity() { refreshActivity(std::array{this}); }

void Object::refreshActivity(std::span<Object* const> objects) {
    std::vector<Behaviour*> affected;
    // Behaviours are collected first because hooks may reshape the tree. Creating all before any
    // starts running lets onEnable rely on every onCreate in the group.
    for (Object* object : objects)
        object->propagateActivity(affected);
    for (Behaviour* behaviour : affected)
        behaviour->ensureCreated();
    for (Behaviour* behaviour : affected)
        behaviour->syncRunning();
}

void Object::propagateActivity(std::vector<Behaviour*>& affected) {
    const bool active = activeSelf_ && !underConstruction_ && !dying_ && (!parent_ || parent_->active_);
    // Activity below depends on this flag and the children's own state, so an unchanged flag means
    // that the branch needs no visit.
    if (std::exchange(active_, active) == active) return;

    if (active) {
        world_.index_.addTagged(*this);
    } else {
        world_.index_.removeTagged(*this);
        for (const auto& behaviour : behaviours_)
            behaviour->stopAllRoutines();
    }
    appendBehaviours(affected);
    for (Object* child : children_)
        child->propagateActivity(affected);
}

// All stop running before any hears of its end, and all have heard before any is gone, so the hooks can still reach
// one another.
void Object::destroyTogether(std::span<Object* const> objects) {
    std::vector<Object*> doomed;
    for (Object* object : objects) {
        // An object listed twice or already being destroyed, perhaps by an outer call whose hook
        // led here, is left out.
        if (!std::exchange(object->dying_, true)) doomed.push_back(object);
    }
    refreshActivity(doomed);

    std::vector<Behaviour*> behaviours;
    for (const Object* object : doomed) {
        object->walk(Inactive::Include, [&](Object& below) {
            // Marking the whole branch keeps setParent from moving a part of it out while the
            // hooks run.
            below.dying_ = true;
            below.appendBehaviours(behaviours);
            return true;
        });
    }
    for (Behaviour* behaviour : behaviours)
        behaviour->finish();

    for (Object* object : doomed) {
        // If a parent and its child are both listed, retiring the parent first has already expired
        // the child.
        if (object->isExpired()) continue;
        std::erase(object->siblings(), object);
        object->follow(nullptr, true);
        object->parent_ = nullptr;
        object->retire();
    }
}

void Object::retire() {
    dying_ = true;
    expire();
    for (const auto& behaviour : behaviours_)
        behaviour->retire();
    for (Object* child : children_)
        child->retire();
    world_.retiredObjects_.push_back(id_);
}

} // namespace scene
