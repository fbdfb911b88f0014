#include "engine/physics/bullet/physics_world.h"

#include <algorithm>

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/queries.h"
#include "engine/scene/game_time.h"

namespace engine {
namespace {

constexpr float slowestBounce = 1;  ///< Metres a second.
/// Metres that a moving collider may go before the broad phase has to file it anew.
constexpr float roomToMove = 0.35f;
/// Still colliders that may join their tree one by one before it is built anew.
constexpr int rebalanceSlack = 16;
/// Below this many leaves, a tree is built by trying every pair of them.
constexpr int bottomUpBelow = 8;

/// The collider of a Bullet object that a contact point's shape index stands for.
const ColliderProxy& partAt(const btCollisionObject& object, int index) {
    const auto parts = Proxy::of(object).parts();
    return *parts[index >= 0 && index < std::ssize(parts) ? index : 0];
}

/// Bullet multiplies them, by which nothing would bounce off ordinary ground.
btScalar livelierBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

/// A moved collider wakes the bodies that it touches in the next step.
void setPushing(btCollisionObject& solo, bool pushing) {
    solo.setCollisionFlags(pushing ? btCollisionObject::CF_KINEMATIC_OBJECT
                                   : btCollisionObject::CF_STATIC_OBJECT);
    solo.forceActivationState(pushing ? ACTIVE_TAG : ISLAND_SLEEPING);
}

/// Files a new broad-phase entry with the still ones at once. Bullet would keep it with the moving
/// ones until it had sat out two steps, and then move it over in the middle of one.
void fileAsStill(btDbvtBroadphase& broadPhase, btBroadphaseProxy& entry) {
    auto& proxy = static_cast<btDbvtProxy&>(entry);
    // Out of the list of its stage, and into that of the still ones.
    btDbvtProxy*& moving = broadPhase.m_stageRoots[proxy.stage];
    (proxy.links[0] ? proxy.links[0]->links[1] : moving) = proxy.links[1];
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];

    btDbvtProxy*& still = broadPhase.m_stageRoots[btDbvtBroadphase::STAGECOUNT];
    proxy.links[0] = nullptr;
    proxy.links[1] = still;
    if (still) still->links[0] = &proxy;
    still = &proxy;

    broadPhase.m_sets[btDbvtBroadphase::DYNAMIC_SET].remove(proxy.leaf);
    proxy.leaf = broadPhase.m_sets[btDbvtBroadphase::FIXED_SET].insert(
        btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax), &proxy);
    proxy.stage = btDbvtBroadphase::STAGECOUNT;
}

/// Contacts beyond these come from the heap. Bullet's own pools take four megabytes.
btDefaultCollisionConstructionInfo modestPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : configuration_(modestPools()) {
    gCalculateCombinedRestitutionCallback = livelierBounce;
    broadPhase_.getOverlappingPairCache()->setOverlapFilterCallback(&rules_);
    dynamics_.setForceUpdateAllAabbs(false);
    // Else the broad phase refiles a hundredth of the still colliders in each of the hundred steps
    // after any of them has settled; `balanceStill` builds their tree anew in one go instead.
    broadPhase_.m_fupdates = 0;
    dynamics_.getSolverInfo().m_restitutionVelocityThreshold = slowestBounce;
}

void PhysicsWorld::catchUp() {
    for (std::vector<Proxy*>& list : stale_) {
        for (Proxy* proxy : list) {
            if (!proxy) continue;
            proxy->catchUp();
            proxy->staleSlot_ = -1;
        }
        list.clear();
    }
}

void PhysicsWorld::balanceStill() {
    btDbvt& still = broadPhase_.m_sets[btDbvtBroadphase::FIXED_SET];
    balancedSize_ = std::min(balancedSize_, still.m_leaves);
    if (still.m_leaves <= balancedSize_ + balancedSize_ / 4 + rebalanceSlack) return;
    still.optimizeTopDown(bottomUpBelow);
    balancedSize_ = still.m_leaves;
}

void PhysicsWorld::sweepMoves() {
    catchUp();
    for (BodyProxy* body : std::exchange(movedBodies_, {})) body->sweepMove();
    catchUp();
}

void PhysicsWorld::step() {
    sweepMoves();
    for (BodyProxy* body : bodies_) body->beforeStep();
    dynamics_.stepSimulation(GameTime::stepLength, 0);
    ++stepCount_;
    balanceStill();
    for (btCollisionObject* solo : std::exchange(pushing_, {})) setPushing(*solo, false);

    noteCollisions();  // Before the bodies take their new velocities: an impact has the old ones.
    for (BodyProxy* body : bodies_) body->afterStep();
    showBodies(1);
    noteTriggerOverlaps();
    contacts_.deliver();
}

void PhysicsWorld::showBodies(float share) {
    catchUp();
    for (BodyProxy* body : bodies_) body->show(share);
    catchUp();
}

void PhysicsWorld::noteCollisions() {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        contacts_.touch(partAt(*manifold.getBody0(), point.m_index0),
                        partAt(*manifold.getBody1(), point.m_index1),
                        fromBullet(point.m_positionWorldOnB), fromBullet(point.m_normalWorldOnB));
    }
}

void PhysicsWorld::noteTriggerOverlaps() {
    for (ColliderProxy* trigger : triggers_) {
        for (ColliderProxy* other : collidersAround(*this, trigger->placed())) {
            if (other->isTrigger() || (trigger->isScenery() && other->isScenery())) continue;
            if (rules_.allow(*trigger, *other) && penetration(*this, trigger->placed(), *other)) {
                contacts_.touch(*trigger, *other);
            }
        }
    }
}

void PhysicsWorld::addSolo(btCollisionObject& solo, bool solid) {
    btVector3 low, high;
    solo.getCollisionShape()->getAabb(solo.getWorldTransform(), low, high);
    solo.setBroadphaseHandle(broadPhase_.createProxy(
        low, high, solo.getCollisionShape()->getShapeType(), &solo,
        solid ? CollisionRules::solo : CollisionRules::ghost, 0, &dispatcher_));
    fileAsStill(broadPhase_, *solo.getBroadphaseHandle());
}

void PhysicsWorld::moveSolo(btCollisionObject& solo) {
    btVector3 low, high;
    solo.getCollisionShape()->getAabb(solo.getWorldTransform(), low, high);
    btBroadphaseProxy* entry = solo.getBroadphaseHandle();
    const auto reserved = btDbvtVolume::FromMM(entry->m_aabbMin, entry->m_aabbMax);
    if (!reserved.Contain(btDbvtVolume::FromMM(low, high))) {
        const btVector3 room = toBullet(Vec3{roomToMove});
        broadPhase_.setAabb(entry, low - room, high + room, &dispatcher_);
    }
    if (solo.isActive()) return;
    setPushing(solo, true);
    pushing_.push_back(&solo);
}

void PhysicsWorld::removeSolo(btCollisionObject& solo) {
    wakeBodiesAround(solo);
    if (solo.isActive()) std::erase(pushing_, &solo);
    setPushing(solo, false);
    broadPhase_.destroyProxy(solo.getBroadphaseHandle(), &dispatcher_);
    solo.setBroadphaseHandle(nullptr);
}

void PhysicsWorld::addBody(BodyProxy& body) {
    const int group = body.parts().empty() ? CollisionRules::ghost : CollisionRules::dynamic;
    dynamics_.addRigidBody(body.simulated(), group, 0);
    bodies_.insert(std::ranges::upper_bound(bodies_, body.depth(), {}, &BodyProxy::depth), &body);
}

void PhysicsWorld::removeBody(BodyProxy& body) {
    wakeBodiesAround(*body.simulated());
    dynamics_.removeRigidBody(body.simulated());
    std::erase(bodies_, &body);
}

void PhysicsWorld::wakeBodiesAround(const btCollisionObject& object) {
    const btBroadphaseProxy& entry = *object.getBroadphaseHandle();
    if (bodies_.empty() || entry.m_collisionFilterGroup == CollisionRules::ghost) return;
    for (ColliderProxy* near : collidersIn(*this, entry.m_aabbMin, entry.m_aabbMax)) {
        if (near->body() && near->body()->simulated()) near->body()->simulated()->activate();
    }
}

}  // namespace engine
