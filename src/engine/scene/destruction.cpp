/*
 * Takes objects and components out of the scene in two stages: they are told and unregistered
 * first, and their memory is freed later. Plain `destroy` calls queue up until `removeDoomed`,
 * while `destroyNow` and `removeRoots` go straight to `remove`. That marks the whole set as dying,
 * then disables, notifies and withdraws it. `freeRemoved` releases the memory last, so code still
 * running in a destroyed object can finish.
 */
#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace engine {

void destroy(Object& object, float delay) {
    // Without a delay the time is 0, which is due at the next `removeDoomed`; a delay of 2 asked
    // for at 5 is due at 7.
    scene().doomedObjects_.push_back({object, delay > 0 ? now() + delay : 0});
}

void destroy(Component& component) {
    scene().doomedComponents_.emplace_back(component);
}

void destroyNow(Object& object) {
    scene().remove({&object});
}

void Scene::remove(const std::vector<Object*>& tops) {
    std::vector<Object*> objects;
    std::vector<Component*> components;
    for (Object* top : tops) top->collectTree(objects);
    // Objects already dying belong to an earlier or outer removal; withdrawing one twice would
    // corrupt the slots.
    std::erase_if(objects, [](const Object* object) { return object->dying_; });
    for (Object* object : objects) {
        object->dying_ = true;
        object->active_ = false;
        for (const auto& component : object->components_) {
            // A component removed on its own stays in this list until `freeRemoved`, and the flag
            // spares it a second `onDestroy`.
            if (!std::exchange(component->dying_, true)) components.push_back(component.get());
        }
    }

    // References stay good until all have been told, so those that go together can part in order.
    for (Component* component : components) disable(*component);
    for (Component* component : components) tellDestroyed(*component);
    for (Component* component : components) withdraw(*component);
    for (Object* object : objects) withdraw(*object);
}

void Scene::remove(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    disable(component);
    tellDestroyed(component);
    withdraw(component);
    objectsWithRemovedComponents_.emplace_back(component.object_);
}

void Scene::tellDestroyed(Component& component) {
    component.stopRoutines();
    component.cancelCalls();
    if (component.created_) logFailures([&] { component.onDestroy(); });
}

void Scene::withdraw(Component& component) {
    std::vector<Component*>& ofItsType = componentsByType_[typeid(component)];
    // The last entry fills the gap, so removal needs no search: of slots 0 to 4, withdrawing 1
    // moves 4 there. For the last entry itself this changes nothing.
    ofItsType.back()->typeSlot_ = component.typeSlot_;
    ofItsType[component.typeSlot_] = ofItsType.back();
    ofItsType.pop_back();
    component.retire();
}

void Scene::withdraw(Object& object) {
    // Under a dying parent the list may stay as it is, since the parent goes too.
    if (!object.parent_ || !object.parent_->dying_) std::erase(siblingsOf(object), &object);
    objects_.back()->slot_ = object.slot_;
    std::swap(objects_[object.slot_], objects_.back());
    removedObjects_.push_back(std::move(objects_.back()));
    objects_.pop_back();
    object.retire();
}

void Scene::removeRoots(bool persistentToo) {
    // Again if need be: an `onDestroy` may leave an effect behind, which belongs to the old scene.
    for (;;) {
        // A copy, because `remove` edits `roots_`.
        std::vector<Object*> leaving = roots_;
        if (!persistentToo) std::erase_if(leaving, [](Object* root) { return root->persistent_; });
        if (leaving.empty()) break;
        remove(leaving);
    }
    freeRemoved();
}

void Scene::removeDoomed() {
    constexpr float roundingSlack = 1e-4f;
    // By index: what is destroyed may doom more.
    for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
        if (Component* component = doomedComponents_[i].get()) remove(*component);
    }
    doomedComponents_.clear();
    for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
        // Copied out, because an `onDestroy` may add to the queue and move its entries.
        const auto [object, time] = doomedObjects_[i];
        if (object && time <= now() + roundingSlack) remove({object.get()});
    }
    // Removal has made the references null, so what stays is not yet due.
    std::erase_if(doomedObjects_, [](const Doomed& doomed) { return !doomed.object; });
    freeRemoved();
}

void Scene::freeRemoved() {
    // A child that was given to an object after its destruction goes with it.
    for (std::size_t i = 0; i < removedObjects_.size(); ++i) {
        // Removing latecomers appends them to `removedObjects_`, so this loop reaches their own
        // late children too.
        std::vector<Object*> latecomers = removedObjects_[i]->children_;
        std::erase_if(latecomers, [](const Object* below) { return below->dying_; });
        if (!latecomers.empty()) remove(latecomers);
    }
    for (const Ref<Object>& object : std::exchange(objectsWithRemovedComponents_, {})) {
        if (object) std::erase_if(object->components_, [](auto& owned) { return !owned->alive(); });
    }
    removedObjects_.clear();
}

}  // namespace engine
