/*
 * Turns the touches of a step into enter, stay and exit calls. touch only collects; deliver sorts
 * and thins the list, compares it with previous_ and then keeps it as the next previous_. Solid
 * contacts are told once, when they begin, while triggers are told at every delivery and once more
 * at the end.
 */
#include "engine/physics/bullet/contact_tracker.h"

#include <algorithm>

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/collider_proxy.h"

namespace engine {
namespace {

Vec3 velocityOf(const ColliderProxy& collider) {
    return collider.body() ? collider.body()->body().velocity() : Vec3{};
}

/// Tells the listeners on the collider's object, and those on its body's.
template <class Action>
void tell(const Collider& collider, const Action& action) {
    Object& owner = collider.owner();
    collider.object().notify<ContactListener>(action);
    // The collider's object can also be its owner, and then it hears only once.
    if (&owner != &collider.object()) owner.notify<ContactListener>(action);
}

}  // namespace

void ContactTracker::touch(const ColliderProxy& a, const ColliderProxy& b, Vec3 point,
                           Vec3 normal) {
    // The key is in serial order, but a and b stay as given, so that the normal and velocity keep
    // their sense. With a at 3 m/s towards a resting b, the velocity is -3.
    touches_.push_back({std::minmax({a.serial(), b.serial()}), a.collider(), b.collider(), point,
                        normal, velocityOf(b) - velocityOf(a), a.isTrigger() || b.isTrigger()});
}

void ContactTracker::deliver() {
    // Emptied before the listeners run, so touches noted meanwhile wait for the next delivery.
    std::vector<Touch> touches = std::exchange(touches_, {});
    // Being stable, the sort leaves the first touch noted for a pair in front, and that one
    // survives.
    std::ranges::stable_sort(touches, {}, &Touch::key);
    const auto sameKey = [](const Touch& a, const Touch& b) { return a.key == b.key; };
    touches.erase(std::unique(touches.begin(), touches.end(), sameKey), touches.end());
    const auto holds = [](const std::vector<Touch>& list, const Touch& touch) {
        return std::ranges::binary_search(list, touch.key, {}, &Touch::key);
    };

    for (const Touch& touch : touches) {
        const bool isNew = !holds(previous_, touch);
        if (touch.trigger) {
            if (isNew) tellTrigger(touch, &ContactListener::onTriggerEnter);
            tellTrigger(touch, &ContactListener::onTriggerStay);
        } else if (isNew) {
            tellCollision(touch);
        }
    }
    for (const Touch& touch : previous_) {
        if (touch.trigger && !holds(touches, touch)) {
            tellTrigger(touch, &ContactListener::onTriggerExit);
        }
    }
    previous_ = std::move(touches);
}

bool ContactTracker::unbroken(const Touch& touch) {
    if (!touch.a || !touch.b || !touch.a->proxy() || !touch.b->proxy()) return false;
    // A collider whose proxy has been replaced no longer matches the key, so even its exit goes
    // untold.
    return touch.key == std::minmax({touch.a->proxy()->serial(), touch.b->proxy()->serial()});
}

void ContactTracker::tellTrigger(const Touch& touch, void (ContactListener::*callback)(Collider&)) {
    if (!unbroken(touch)) return;
    Collider &a = *touch.a, &b = *touch.b;
    tell(a, [&](ContactListener& listener) { (listener.*callback)(b); });
    tell(b, [&](ContactListener& listener) { (listener.*callback)(a); });
}

void ContactTracker::tellCollision(const Touch& touch) {
    if (!unbroken(touch)) return;
    Collider &a = *touch.a, &b = *touch.b;
    const Collision forA{b, b.owner(), touch.point, touch.normal, touch.relativeVelocity};
    const Collision forB{a, a.owner(), touch.point, -touch.normal, -touch.relativeVelocity};
    tell(a, [&](ContactListener& listener) { listener.onCollisionEnter(forA); });
    tell(b, [&](ContactListener& listener) { listener.onCollisionEnter(forB); });
}

}  // namespace engine
