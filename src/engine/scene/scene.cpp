/*
 * Holds the tree of objects and turns changes in it into callbacks on components. A change to an
 * object first settles the active flags of its whole tree; `announce` then creates the components
 * that are due, and only afterwards enables or disables them. While `assemble` runs, touched
 * objects gather in `unannounced_` instead, and the outermost call announces them together. A
 * component enabled for the first time waits in `unstarted_` until `startPending` puts it in the
 * tick lists and calls `onStart`.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/scheduler.h"

namespace engine {
namespace {

/// Visits in tree order until `visit` returns true, and gives the object at which it did.
template <class Visit>
Object* walk(const std::vector<Object*>& objects, Search search, const Visit& visit) {
    for (Object* object : objects) {
        // Skips the whole subtree too: nothing is active below an inactive object.
        if (search == Search::active && !object->active()) continue;
        if (visit(*object)) return object;
        if (Object* match = walk(object->children(), search, visit)) return match;
    }
    return nullptr;
}

}  // namespace

Object& Scene::create(std::string name, Vec3 position, Quat rotation) {
    return make(std::move(name), nullptr, position, rotation);
}

Object& Scene::make(std::string name, Object* parent, Vec3 position, Quat rotation) {
    Object& object = *objects_.emplace_back(new Object(*this, std::move(name)));
    object.slot_ = objects_.size() - 1;
    object.parent_ = parent;
    object.local_ = {position, rotation};
    // Set directly, without `refresh`: a root begins active, and a child takes its parent's state.
    object.active_ = !parent || parent->active_;
    siblingsOf(object).push_back(&object);
    // Queued at creation to fix its place in the order. If A is made before B but B gets its
    // component first, the queue becomes A, B, A, and A is still announced first.
    if (assembling_ > 0) unannounced_.emplace_back(object);
    return object;
}

std::vector<Object*>& Scene::siblingsOf(const Object& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

void Scene::assemble(const std::function<void()>& build) {
    std::exception_ptr failure;
    ++assembling_;
    try {
        build();
    } catch (...) {
        // Held back so that the count drops and the queue is announced even when `build` throws.
        failure = std::current_exception();
    }
    // A nested call goes from 1 to 2 and back to 1, so its objects stay queued for the outer one.
    // The queue is emptied before announcing, because a callback may assemble again and fill it.
    if (--assembling_ == 0) announce(std::exchange(unannounced_, {}));
    if (failure) std::rethrow_exception(failure);
}

Object* Scene::findByName(std::string_view name, Search search) const {
    return walk(roots_, search, [&](const Object& object) { return object.name == name; });
}

Object* Scene::findByTag(std::string_view tag, Search search) const {
    return walk(roots_, search, [&](const Object& object) { return object.tag == tag; });
}

std::vector<Object*> Scene::findAllByTag(std::string_view tag, Search search) const {
    std::vector<Object*> matches;
    walk(roots_, search, [&](Object& object) {
        if (object.tag == tag) matches.push_back(&object);
        // Returning false keeps the walk going, so it collects the matches in tree order.
        return false;
    });
    return matches;
}

std::vector<Component*> Scene::componentsWhere(bool (*matches)(Component&), Search search) const {
    std::vector<Component*> found;
    for (const auto& [type, components] : componentsByType_) {
        // The components in one list share their dynamic type, so the first answers for them all.
        if (components.empty() || !matches(*components.front())) continue;
        for (Component* component : components) {
            if (search == Search::all || component->object().active()) found.push_back(component);
        }
    }
    // Long runs are in order already, which a merge sort gains by and a quicksort loses by.
    std::ranges::stable_sort(found, {}, &Component::serial_);
    return found;
}

void Scene::enrol(Component& component) {
    // A component added to a dying object gets no serial number and enters no type list, so
    // searches do not find it.
    if (component.object_->dying_) {
        component.dying_ = true;
        component.retire();
        return;
    }
    // `typeid` gives the dynamic type, so the component must be fully constructed by now.
    std::vector<Component*>& ofItsType = componentsByType_[typeid(component)];
    component.serial_ = nextSerial_++;
    component.typeSlot_ = ofItsType.size();
    ofItsType.push_back(&component);
    refresh(component);
}

void Scene::refresh(Object& top) {
    std::vector<Ref<Object>> changed;
    updateActiveFlags(top, changed);
    if (assembling_ > 0) {
        unannounced_.insert(unannounced_.end(), changed.begin(), changed.end());
    } else {
        announce(changed);
    }
}

void Scene::updateActiveFlags(Object& object, std::vector<Ref<Object>>& changed) {
    const bool active =
        object.activeSelf_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
    // A child's flag depends only on this one and on its own state, so if this one is unchanged
    // the descent can stop.
    if (active == object.active_) return;
    object.active_ = active;
    changed.emplace_back(object);
    if (!active) {
        for (const auto& component : object.components_) component->stopRoutines();
    }
    for (Object* below : object.children_) updateActiveFlags(*below, changed);
}

void Scene::announce(const std::vector<Ref<Object>>& objects) {
    // By index and through references: any callback may add to, or destroy, what comes later.
    const auto forEachComponent = [&](auto action) {
        for (const Ref<Object>& object : objects) {
            for (std::size_t i = 0; object && i < object->components_.size(); ++i) {
                action(*object->components_[i]);
            }
        }
    };
    // Two passes, so that an `onEnable` in the second can rely on the components of the other
    // listed active objects having been created.
    forEachComponent([this](Component& component) { createIfDue(component); });
    forEachComponent([this](Component& component) { refresh(component); });
}

void Scene::refresh(Component& component) {
    if (assembling_ > 0) {
        const Ref<Object> object = component.object_;
        // Only the last entry is compared, so an object can be queued twice. That is harmless:
        // `created_` and `running_` keep the second announcement from repeating a callback.
        if (unannounced_.empty() || unannounced_.back() != object) unannounced_.push_back(object);
        return;
    }
    createIfDue(component);
    // Read after `createIfDue`, since `onCreate` may have switched the component or its object
    // off.
    if (component.enabled_ && component.object_->active_ && !component.dying_) {
        enable(component);
    } else {
        disable(component);
    }
}

void Scene::createIfDue(Component& component) {
    if (component.created_ || component.dying_ || !component.object_->active_) return;
    // Set before the callback, so that a refresh from inside `onCreate` does not call it again.
    // `enable` and `disable` set `running_` early for the same reason.
    component.created_ = true;
    logFailures([&] { component.onCreate(); });
}

void Scene::enable(Component& component) {
    if (component.running_) return;
    component.running_ = true;
    // One that has started before ticks again at once; a new one must not tick before its
    // `onStart`.
    if (component.started_) {
        for (TickList& list : ticks_) list.add(component);
    } else {
        unstarted_.emplace_back(component);
    }
    logFailures([&] { component.onEnable(); });
}

void Scene::disable(Component& component) {
    if (!component.running_) return;
    component.running_ = false;
    for (TickList& list : ticks_) list.remove(component);
    logFailures([&] { component.onDisable(); });
}

void Scene::startPending() {
    // The list grows while it is walked, when an `onStart` wakes other components.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // Disabling leaves the entry here, so it may have stopped running. Disabling and enabling
        // again before the start lists it twice, and `started_` skips the second entry.
        if (!component || !component->running_ || component->started_) continue;
        component->started_ = true;
        // Listed before `onStart`, so that a component which disables itself there is taken out
        // again.
        for (TickList& list : ticks_) list.add(*component);
        logFailures([&] { component->onStart(); });
    }
    unstarted_.clear();
}

}  // namespace engine
