#pragma once

#include <vector>

#include "engine/physics/contact.h"

namespace engine {

/// Gathers what touches in a step, compares it with the step before, and tells the listeners.
class ContactTracker {
public:
    /// Notes that the two touch, or overlap if one is a trigger. `normal` points away from `b`.
    void touch(const ColliderProxy& a, const ColliderProxy& b, Vec3 point = {}, Vec3 normal = {});

    /// Ends the step. Contacts are told oldest collider first, and exits last.
    void deliver();

private:
    /// Two proxies' serials, so that a pooled collider comes back with no past.
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Touch {
        Key key;
        Ref<Collider> a, b;
        Vec3 point, normal, relativeVelocity;
        bool trigger;
    };

    /// Whether both colliders have been running ever since it was noted.
    static bool unbroken(const Touch& touch);
    /// Both sides hear, even if the first removes either: their memory lasts out the frame.
    static void tellTrigger(const Touch& touch, void (ContactListener::*callback)(Collider&));
    static void tellCollision(const Touch& touch);

    std::vector<Touch> touches_;
    std::vector<Touch> previous_;  ///< Sorted by key.
};

}  // namespace engine
