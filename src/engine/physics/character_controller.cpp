#include "engine/physics/character_controller.h"

#include <algorithm>

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/bullet/queries.h"
#include "engine/physics/contact.h"
#include "engine/scene/game_time.h"

namespace engine {
namespace {

constexpr int mostPushes = 5;          ///< Enough to leave the corner of a floor and two walls.
constexpr float slack = 0.001f;        ///< Metres by which a capsule may rest inside the ground.
constexpr float deepestGraze = 0.04f;  ///< Metres of overlap that still count as touching.
constexpr float ledgeReach = 0.03f;    ///< Metres past an edge at which its top is felt for.

/// One move of a controller's capsule: in strides too short to pass through anything, after each
/// of which it is pushed back out of whatever it entered.
class Walk {
public:
    Vec3 centre;
    bool grounded = false;
    std::vector<ControllerHit> hits;

    Walk(const CharacterController& controller, PhysicsWorld& world)
        : controller_(controller),
          self_(*controller.proxy()),
          world_(world),
          radius_(self_.form().halfSize.x),
          halfHeight_(self_.form().halfSize.y),
          leastUpward_(std::cos(toRadians(controller.slopeLimit))) {
        centre = fromBullet(self_.placement().getOrigin());
        probe_.setCollisionShape(&self_.shape());
        findIntruders();
    }

    void slide(Vec3 motion) {
        const int strides = static_cast<int>(std::ceil(length(motion) / (radius_ / 2)));
        for (int i = 0; i < strides; ++i) {
            const Vec3 before = centre;
            centre += motion / static_cast<float>(strides);
            if (!pushOut(normalized(motion))) centre = before;
            if (grounded && motion.y < 0) return;
        }
    }

    /// Comes down by at most `drop`, if there is ground to stand on within it.
    void settle(float drop) {
        const Vec3 before = centre;
        slide(-axis::up * drop);
        if (!grounded) centre = before;
    }

private:
    /// A shell or a grenade that appears inside the capsule has to leave; it must not shove it.
    void findIntruders() {
        probe_.setWorldTransform(toBullet(centre, {}));
        for (ColliderProxy* other : collidersAround(world_, probe_)) {
            if (!other->body() || !other->body()->isDynamic()) continue;
            const std::optional<Penetration> overlap = penetration(world_, probe_, *other);
            if (overlap && overlap->depth > deepestGraze) intruders_.push_back(other);
        }
    }

    /// False if it is wedged, and the stride has to be taken back.
    bool pushOut(Vec3 direction) {
        for (int i = 0; i < mostPushes; ++i) {
            const auto [other, overlap] = deepestOverlap();
            if (!other) return true;
            note(other->collider(), overlap, direction);
            const Vec3 escape = wayOut(overlap, direction);
            centre += escape;
            if (length(escape) < slack) return true;
        }
        return deepestOverlap().second.depth < deepestGraze;
    }

    std::pair<ColliderProxy*, Penetration> deepestOverlap() {
        probe_.setWorldTransform(toBullet(centre, {}));
        std::pair<ColliderProxy*, Penetration> deepest;
        for (ColliderProxy* other : collidersAround(world_, probe_)) {
            if (!blocks(*other)) continue;
            const std::optional<Penetration> overlap = penetration(world_, probe_, *other);
            if (overlap && overlap->depth > deepest.second.depth) deepest = {other, *overlap};
        }
        return deepest;
    }

    Vec3 wayOut(const Penetration& overlap, Vec3 direction) {
        if (overlap.normal.y >= leastUpward_) {
            grounded = true;
            return axis::up *
                   (overlap.depth / overlap.normal.y);  // Straight up, so as not to slip.
        }
        if (const std::optional<float> lift = liftOntoLedge(overlap)) {
            grounded = true;
            return axis::up * *lift;
        }
        // Walking into a steep slope must not climb it; falling onto one slides down it.
        const Vec3 across = flattened(overlap.normal);
        if (direction.y == 0 && overlap.normal.y > 0) {
            return across * (overlap.depth / dot(across, across));
        }
        return overlap.normal * overlap.depth;
    }

    /// The rise that rests the capsule's foot on the edge that it met, if that is a low step's.
    std::optional<float> liftOntoLedge(const Penetration& overlap) {
        const float feet = centre.y - halfHeight_;
        Vec3 above = overlap.point - normalized(flattened(overlap.normal)) * ledgeReach;
        above.y = feet + controller_.stepOffset + slack;
        const std::optional<RayHit> top =
            castRay(world_, above, -axis::up * controller_.stepOffset,
                    [this](const ColliderProxy& other) { return blocks(other); });
        if (!top || top->normal.y < leastUpward_) return std::nullopt;
        if (top->point.y < overlap.point.y - ledgeReach) return std::nullopt;

        const Vec3 toEdge = flattened(overlap.point - centre);
        const float bulge = std::sqrt(std::max(radius_ * radius_ - dot(toEdge, toEdge), 0.0f));
        return std::max(top->point.y + bulge - (feet + radius_), overlap.depth);
    }

    bool blocks(const ColliderProxy& other) const {
        return !other.isTrigger() && world_.rules().allow(self_, other) &&
               !other.object().isWithin(self_.object()) &&
               std::ranges::count(intruders_, &other) == 0;
    }

    void note(Collider& collider, const Penetration& overlap, Vec3 direction) {
        const auto isSame = [&](const ControllerHit& hit) { return &hit.collider == &collider; };
        if (std::ranges::any_of(hits, isSame)) return;
        hits.push_back({collider, overlap.point, overlap.normal, direction});
    }

    const CharacterController& controller_;
    const ColliderProxy& self_;
    PhysicsWorld& world_;
    float radius_;
    float halfHeight_;
    float leastUpward_;  ///< Of the normal of ground that can be stood on.
    btCollisionObject probe_;
    std::vector<const ColliderProxy*> intruders_;
};

}  // namespace

void CharacterController::move(Vec3 motion) {
    velocity_ = {};
    if (!proxy() || motion == Vec3{}) return;
    PhysicsWorld& world = physics().world();
    world.catchUp();

    Walk walk(*this, world);
    const Vec3 start = walk.centre;
    walk.slide(flattened(motion));
    walk.grounded = false;
    walk.slide(axis::up * motion.y);
    if (grounded_ && !walk.grounded && motion.y <= 0) walk.settle(stepOffset + ledgeReach);

    grounded_ = walk.grounded && motion.y <= 0;
    if (deltaTime() > 0) velocity_ = (walk.centre - start) / deltaTime();
    object().setPosition(position() + walk.centre - start);
    for (const ControllerHit& hit : walk.hits) {
        if (!hit.collider.alive()) continue;
        object().notify<ContactListener>([&](auto& listener) { listener.onControllerHit(hit); });
    }
}

}  // namespace engine
