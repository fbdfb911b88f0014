/*
 * Keeps the tree of objects, their poses and the messages sent through it. World poses are cached:
 * a move marks the object and everything below it stale, and the next reading rebuilds the pose
 * from the parent's. The setters for world values convert to local ones, which are what is stored.
 * Changes of parent or active flag are passed on to the scene.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/platform/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_name.h"

namespace engine {

Object::Object(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(scene) {}

Object::~Object() = default;

void Object::setLayerOfTree(Layer layer) {
    layer_ = layer;
    for (Object* below : children_) below->setLayerOfTree(layer);
}

void Object::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    scene_.refresh(*this);
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

Object& Object::addChild(std::string childName, Vec3 position, Quat rotation) {
    return scene_.make(std::move(childName), this, position, rotation);
}

void Object::setParent(Object* parent, Keep keep) {
    // A dying object keeps its parent, because `Scene::withdraw` decides by it whether to take the
    // object off a list.
    if (parent == parent_ || dying_) return;
    if (parent && parent->isWithin(*this)) throw Error("{} cannot become its own child", path());

    // Must be read before `parent_` changes, as must the old list of siblings, which is looked up
    // through the current parent.
    const Pose world = worldPose();
    std::erase(scene_.siblingsOf(*this), this);
    parent_ = parent;
    scene_.siblingsOf(*this).push_back(this);
    markMoved();

    if (keep == Keep::worldPose) {
        // Under a parent at x 10, unturned and unscaled, an object at x 12 gets local x 2. Scale
        // is converted with the parent's scale alone, so its position plays no part.
        const Pose outer = parent ? parent->worldPose() : Pose{};
        setLocalPose({outer.toLocal(world.position), inverted(outer.rotation) * world.rotation,
                      Pose{.scale = outer.scale}.toLocal(world.scale)});
    }
    scene_.refresh(*this);
}

void Object::setSiblingIndex(std::size_t index) {
    if (dying_) return;
    std::vector<Object*>& siblings = scene_.siblingsOf(*this);
    std::erase(siblings, this);
    // The size no longer counts this object, so of three siblings an index of 9 becomes 2, the
    // last place.
    siblings.insert(siblings.begin() + static_cast<long>(std::min(index, siblings.size())), this);
}

Object* Object::findChild(std::string_view childName) const {
    // Direct children are compared first, so they win over deeper objects of the same name.
    for (Object* below : children_) {
        if (below->name == childName) return below;
    }
    for (const Object* below : children_) {
        if (Object* match = below->findChild(childName)) return match;
    }
    return nullptr;
}

Object& Object::child(std::string_view childName) const {
    Object* match = findChild(childName);
    if (!match) throw Error("{} has no child \"{}\"", path(), childName);
    return *match;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void Object::setLocalPose(const Pose& pose) {
    local_ = pose;
    markMoved();
}

void Object::setLocalPosition(Vec3 position) {
    local_.position = position;
    markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    // Rotations that are built on each other frame after frame would otherwise drift in length.
    local_.rotation = glm::normalize(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    local_.scale = scale;
    markMoved();
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->worldPose().toLocal(position) : position);
}

void Object::setRotation(Quat rotation) {
    // With the parent turned by 30 degrees, a wanted 90 about the same axis is stored as 60.
    setLocalRotation(parent_ ? inverted(parent_->rotation()) * rotation : rotation);
}

void Object::markMoved() {
    if (worldStale_) return;  // Then so is everything below.
    worldStale_ = true;
    for (MoveWatcher* watcher : watchers_) watcher->onMoved();
    for (Object* below : children_) below->markMoved();
}

void Object::refreshWorldPose() const {
    // This refreshes stale parents first, so a fresh object never has a stale ancestor.
    // `markMoved` relies on that when it stops early.
    world_ = parent_ ? parent_->worldPose() * local_ : local_;
    worldStale_ = false;
}

void Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Set before enrolment, which may already run the component's `onCreate`.
    added.object_ = this;
    scene_.enrol(added);
}

void Object::send(std::string_view message, const std::any& value) {
    // The count is fixed first, so a component added by a handler misses this message. Sending
    // stops once a handler deactivates the object.
    for (std::size_t i = 0, count = components_.size(); i < count && active_; ++i) {
        if (!components_[i]->dying_) components_[i]->receive(message, value);
    }
}

void Object::sendUpwards(std::string_view message, const std::any& value) {
    for (Object* object = this; object; object = object->parent_) object->send(message, value);
}

void Object::broadcast(std::string_view message, const std::any& value) {
    std::vector<Object*> tree;
    collectTree(tree);
    // The tree is listed beforehand, so handlers may move objects about; one destroyed meanwhile
    // is inactive and gets nothing.
    for (Object* object : tree) object->send(message, value);
}

void Object::collectTree(std::vector<Object*>& objects) {
    objects.push_back(this);
    for (Object* below : children_) below->collectTree(objects);
}

void Object::throwMissing(const std::type_info& type) const {
    throw Error("{} has no {}", path(), typeName(type));
}

}  // namespace engine
