#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

inline constexpr std::string_view kUntagged = "Untagged";
inline constexpr int kLayerCount = 32;

// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <std::same_as<int>... Layer>
constexpr LayerMask layerMask(Layer... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

// Whether a search through children enters the inactive ones.
enum class Inactive { Skip, Include };

// What an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

// A node of the scene's tree: a name, a tag, a layer, a transform and behaviours. The world owns it. A pointer or
// reference to it is good until the frame ends, even if it is destroyed meanwhile; keep a Handle for longer.
class Object final : public core::Tracked, public Transform {
public:
    World& world() const { return world_; }

    // Unique within the world, and rising in the order of creation.
    std::uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag);

    int layer() const { return layer_; }
    void setLayer(int layer);
    void setLayerWithChildren(int layer);

    // Active means that this object and all above it are switched on. Switching runs the hooks inside the call.
    bool isActive() const { return active_; }
    bool isActiveSelf() const { return activeSelf_; }
    void setActive(bool active);

    Object* parent() const { return parent_; }
    Object& root();
    bool isAtOrBelow(const Object& other) const;
    void setParent(Object* parent, Keep keep = Keep::WorldPose);

    // Copy the list before a loop that adds, moves or immediately destroys children.
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index); // An index past the end means last.

    // The new child is last, at this object's origin and on its layer.
    Object& addChild(std::string_view name);

    // These two also see inactive objects. The path is a direct child's name, or names joined by "/".
    Object* findChild(std::string_view path) const;
    Object* findDescendant(std::string_view name) const;

    // On an active object the hooks run inside this call, so pass what they need to the constructor or use
    // `addConfigured`.
    template <std::derived_from<Behaviour> T, class... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <std::derived_from<Behaviour> T, class Configure>
    T& addConfigured(Configure&& configure) {
        auto behaviour = std::make_unique<T>();
        configure(*behaviour);
        return adopt(std::move(behaviour));
    }

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    // T is a behaviour's class, or any base or interface of it. Searches begin with this object, active or not.
    template <class T>
    T* get() const {
        for (const auto& behaviour : behaviours_) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& getOrAdd() {
        T* existing = get<T>();
        return existing ? *existing : add<T>();
    }

    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }

    template <class T>
    T* getInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = nullptr;
        walk(inactive, [&](const Object& object) { return (match = object.get<T>()) == nullptr; });
        return match;
    }

    template <class T>
    std::vector<T*> getAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        walk(inactive, [&](const Object& object) {
            for (const auto& behaviour : object.behaviours_) {
                if (T* match = dynamic_cast<T*>(behaviour.get())) matches.push_back(match);
            }
            return true;
        });
        return matches;
    }

    // Visits this object and those below it, parents first, until the visitor returns false; then it returns false
    // too. The visitor must leave the tree's shape alone.
    template <class Visitor>
    bool walk(Inactive inactive, Visitor&& visit) const {
        if (!visit(const_cast<Object&>(*this))) return false;
        return std::ranges::all_of(children_, [&](const Object* child) {
            return (inactive == Inactive::Skip && !child->activeSelf_) || child->walk(inactive, visit);
        });
    }

    // Named messages: to this object, to it and its parents, or to it and all below it. Inactive objects hear none.
    //
    //     loader.send("LoadNextLevel", Receiver::Required);
    //     target.sendUpwards({"Damage", damage});
    void send(Message message, Receiver receiver = Receiver::Optional);
    void sendUpwards(Message message, Receiver receiver = Receiver::Optional);
    void broadcast(Message message, Receiver receiver = Receiver::Optional);

    // A root object so marked survives scene loads, with all below it.
    void keepAcrossScenes() { kept_ = true; }

    // These take the children along, and may be asked more than once. The first takes effect at the frame's end.
    void destroy();
    void destroyAfter(float delay);
    void destroyNow();
    void destroyChildren();

private:
    friend class Behaviour;
    friend class World;

    Object(World& world, std::uint64_t id, std::string_view name) : world_(world), id_(id), name_(name) {}

    template <class T>
    T& adopt(std::unique_ptr<T> behaviour) {
        T& adopted = *behaviour;
        static_cast<Behaviour&>(adopted).ticks_ = Behaviour::ticksOf<T>();
        attach(std::move(behaviour));
        return adopted;
    }
    void attach(std::unique_ptr<Behaviour> behaviour);
    void remove(Behaviour& behaviour);

    std::vector<Object*>& siblings() const;
    void appendBehaviours(std::vector<Behaviour*>& list) const;
    void deliver(Message& message, std::vector<Behaviour*> listeners, Receiver receiver) const;

    static void refreshActivity(std::span<Object* const> objects);
    void refreshActivity();
    void propagateActivity(std::vector<Behaviour*>& affected);

    static void destroyTogether(std::span<Object* const> objects);
    void retire();

    World& world_;
    std::uint64_t id_;
    std::string name_;
    std::string tag_{kUntagged};
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool underConstruction_ = false;
    bool dying_ = false;
    bool kept_ = false;
};

} // namespace scene
