#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/pose.h"
#include "engine/platform/log.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/template.h"

namespace engine {

class Scene;

/// Whether a search also sees inactive objects.
enum class Search { active, all };

/// What stays the same when an object changes parent.
enum class Keep { worldPose, localPose };

/// Hears that an object's world pose may have changed: at least once between two readings of it.
/// It must do no more than take note.
class MoveWatcher {
public:
    virtual void onMoved() = 0;

protected:
    ~MoveWatcher() = default;
};

/// A node of the scene: a named transform that carries components.
class Object final : public Referable {
public:
    std::string name;
    std::string tag = "Untagged";

    ~Object();

    Layer layer() const { return layer_; }
    void setLayer(Layer layer) { layer_ = layer; }
    void setLayerOfTree(Layer layer);

    /// Its own flag, whatever its parents' are.
    bool activeSelf() const { return activeSelf_; }
    /// Active, under active parents.
    bool active() const { return active_; }
    void setActive(bool active);

    /// Lets the tree that this belongs to survive single scene loads.
    void makePersistent() { root().persistent_ = true; }

    /// Null for a root.
    Object* parent() const { return parent_; }
    Object& root();
    /// Copy the list before a loop that moves or destroys children at once.
    const std::vector<Object*>& children() const { return children_; }
    Object& addChild(std::string childName, Vec3 position = {}, Quat rotation = {});
    /// Becomes the last child of `parent`, or a root for null.
    void setParent(Object* parent, Keep keep = Keep::worldPose);
    void setSiblingIndex(std::size_t index);
    /// The first object of that name anywhere below this one, active or not, or null.
    Object* findChild(std::string_view childName) const;
    /// The same, but a missing child is an `Error`.
    Object& child(std::string_view childName) const;
    /// True for `ancestor` itself too.
    bool isWithin(const Object& ancestor) const;
    /// The names from the root down, joined by "/".
    std::string path() const;

    const Pose& localPose() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localEuler() const { return toEuler(local_.rotation); }
    Vec3 localScale() const { return local_.scale; }
    void setLocalPose(const Pose& pose);
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(euler(degrees)); }
    void setLocalScale(Vec3 scale);

    const Pose& worldPose() const {
        if (worldStale_) refreshWorldPose();
        return world_;
    }
    Vec3 position() const { return worldPose().position; }
    Quat rotation() const { return worldPose().rotation; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(euler(degrees)); }
    void setForward(Vec3 direction) { setRotation(lookRotation(direction)); }
    void lookAt(Vec3 point) { setForward(point - position()); }
    /// Both work in the object's own axes.
    void translate(Vec3 offset) { setPosition(position() + rotation() * offset); }
    void rotate(Vec3 degrees) { setLocalRotation(local_.rotation * euler(degrees)); }

    /// A watcher must leave before it ends.
    void addWatcher(MoveWatcher& watcher) { watchers_.push_back(&watcher); }
    void removeWatcher(MoveWatcher& watcher) { std::erase(watchers_, &watcher); }

    /// On an active object outside a template or scene being built, the new component's
    /// `onCreate` and `onEnable` run before this returns.
    template <class T, class... Args>
    T& add(Args&&... args);

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* get() const;
    /// The same, but a missing component is an `Error`.
    template <class T>
    T& require() const;
    /// These look at this object first.
    template <class T>
    T* getInParents() const;
    template <class T>
    T* getInChildren(Search search = Search::active) const;
    template <class T>
    std::vector<T*> getAllInChildren(Search search = Search::active) const;

    /// Calls `action(T&)` on each running component that is a `T`, and logs what it throws. The
    /// action may add, deactivate and destroy freely.
    template <class T, class Action>
    void notify(Action&& action);

    /// Messages go to this object, to it and its parents, or to it and everything below it.
    /// None need handle one, and inactive objects get none.
    void send(std::string_view message, const std::any& value = {});
    void sendUpwards(std::string_view message, const std::any& value = {});
    void broadcast(std::string_view message, const std::any& value = {});

private:
    friend class Component;
    friend class Scene;

    Object(Scene& scene, std::string objectName);

    void attach(std::unique_ptr<Component> component);
    void markMoved();
    void refreshWorldPose() const;
    /// This object and all below it, parents first.
    void collectTree(std::vector<Object*>& objects);
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    Scene& scene_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    /// A destroyed component keeps its place, not `alive`, until the end of the frame.
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<MoveWatcher*> watchers_;
    Pose local_;
    mutable Pose world_;
    mutable bool worldStale_ = true;
    Layer layer_ = Layer::standard;
    bool activeSelf_ = true;
    bool active_ = true;
    bool persistent_ = false;
    bool dying_ = false;
    std::size_t slot_ = 0;  ///< Place in the scene's store.
};

/// Destroys at the end of the frame, or of the frame in which `delay` seconds have passed.
void destroy(Object& object, float delay = 0);
void destroy(Component& component);
/// Destroys before it returns. Safe from inside the object's own callbacks and routines.
void destroyNow(Object& object);

namespace detail {

/// A callback still has this type unless its class overrides it (or hides it by doing so).
using Inherited = void (Component::*)();

template <class T>
concept InheritsStep = std::same_as<decltype(&T::onStep), Inherited>;
template <class T>
concept InheritsFrame = std::same_as<decltype(&T::onFrame), Inherited>;
template <class T>
concept InheritsLateFrame = std::same_as<decltype(&T::onLateFrame), Inherited>;

}  // namespace detail

template <class T, class... Args>
T& Object::add(Args&&... args) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "components are not over-aligned");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).ticks_ = {
        !detail::InheritsStep<T>, !detail::InheritsFrame<T>, !detail::InheritsLateFrame<T>};
    T& added = *component;
    attach(std::move(component));
    return added;
}

template <class T>
T* Object::get() const {
    for (const auto& component : components_) {
        T* match = dynamic_cast<T*>(component.get());
        if (match && component->alive()) return match;
    }
    return nullptr;
}

template <class T>
T& Object::require() const {
    T* component = get<T>();
    if (!component) throwMissing(typeid(T));
    return *component;
}

template <class T>
T* Object::getInParents() const {
    for (const Object* object = this; object; object = object->parent_) {
        if (T* match = object->get<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* Object::getInChildren(Search search) const {
    if (T* match = get<T>()) return match;
    for (const Object* below : children_) {
        if (search == Search::active && !below->activeSelf_) continue;
        if (T* match = below->getInChildren<T>(search)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAllInChildren(Search search) const {
    std::vector<T*> matches;
    const auto collect = [&](const auto& self, const Object& object) -> void {
        for (const auto& component : object.components_) {
            T* match = dynamic_cast<T*>(component.get());
            if (match && component->alive()) matches.push_back(match);
        }
        for (const Object* below : object.children_) {
            if (search == Search::all || below->activeSelf_) self(self, *below);
        }
    };
    collect(collect, *this);
    return matches;
}

template <class T, class Action>
void Object::notify(Action&& action) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        if (!components_[i]->running()) continue;
        if (T* match = dynamic_cast<T*>(components_[i].get())) logFailures([&] { action(*match); });
    }
}

}  // namespace engine
