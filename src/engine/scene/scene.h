#pragma once

#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/object.h"
#include "engine/scene/tick_list.h"

namespace engine {

/// Every object that exists, whichever load made it.
class Scene {
public:
    /// A new, active root.
    Object& create(std::string name, Vec3 position = {}, Quat rotation = {});

    /// Runs `build`, and only then tells the components that it made.
    void assemble(const std::function<void()>& build);

    const std::vector<Object*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    /// The first match in tree order, or null. These walk the scene: keep what they find.
    Object* findByName(std::string_view name, Search search = Search::active) const;
    Object* findByTag(std::string_view tag, Search search = Search::active) const;
    std::vector<Object*> findAllByTag(std::string_view tag, Search search = Search::active) const;

    /// The components that are a `T` (a class or an interface), oldest first.
    template <class T>
    std::vector<T*> findAll(Search search = Search::active) const;
    /// The oldest of them, or null.
    template <class T>
    T* find(Search search = Search::active) const;

private:
    friend class Component;
    friend class Engine;
    friend class Object;
    friend class SceneLibrary;
    friend void destroy(Object& object, float delay);
    friend void destroy(Component& component);
    friend void destroyNow(Object& object);

    struct Doomed {
        Ref<Object> object;
        float time;
    };

    Object& make(std::string name, Object* parent, Vec3 position, Quat rotation);
    std::vector<Object*>& siblingsOf(const Object& object);
    void enrol(Component& component);
    std::vector<Component*> componentsWhere(bool (*matches)(Component&), Search search) const;

    /// Brings a tree's active flags, and then its components, in line with its own flags.
    void refresh(Object& top);
    static void updateActiveFlags(Object& object, std::vector<Ref<Object>>& changed);
    /// Creates, enables or disables one component, as its flags and its object's ask.
    void refresh(Component& component);
    void announce(const std::vector<Ref<Object>>& objects);
    void createIfDue(Component& component);
    void enable(Component& component);
    void disable(Component& component);
    void startPending();

    void remove(const std::vector<Object*>& tops);
    void remove(Component& component);
    void tellDestroyed(Component& component);
    void withdraw(Component& component);
    void withdraw(Object& object);
    void removeRoots(bool persistentToo);
    void removeDoomed();
    void freeRemoved();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::unordered_map<std::type_index, std::vector<Component*>> componentsByType_;
    std::uint64_t nextSerial_ = 0;

    int assembling_ = 0;
    std::vector<Ref<Object>> unannounced_;  ///< Touched while assembling, in order.
    std::vector<Ref<Component>> unstarted_;
    std::array<TickList, Component::tickCount> ticks_{
        TickList{Component::step}, TickList{Component::frame}, TickList{Component::lateFrame}};

    std::vector<Doomed> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Object>> removedObjects_;
    std::vector<Ref<Object>> objectsWithRemovedComponents_;
};

Scene& scene();

template <class T>
std::vector<T*> Scene::findAll(Search search) const {
    const auto isT = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    const std::vector<Component*> found = componentsWhere(isT, search);
    std::vector<T*> matches;
    matches.reserve(found.size());
    for (Component* match : found) {
        // Each was found to be a `T` by its type, so a class needs no further check.
        if constexpr (std::is_base_of_v<Component, T>) {
            matches.push_back(static_cast<T*>(match));
        } else {
            matches.push_back(dynamic_cast<T*>(match));
        }
    }
    return matches;
}

template <class T>
T* Scene::find(Search search) const {
    const std::vector<T*> matches = findAll<T>(search);
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace engine
