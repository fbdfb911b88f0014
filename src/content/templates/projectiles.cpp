/*
 * Builds the templates for bullets, rockets and grenades, and for the explosion that the rockets
 * and grenades leave. Bullets and rockets go through addFlight, which turns a Flight into a body,
 * a flight script and a damage payload, and hands the payload back for the caller to finish.
 * Grenades put together their own collider and body, since they have to bounce and settle. The
 * meshes are static locals, made with the first copy and shared by the later ones.
 */
#include "content/templates/projectiles.h"

#include "content/models/effects/effects.h"
#include "content/models/palette.h"
#include "content/models/people/carried_weapons.h"
#include "content/templates/projectile_parts.h"
#include "content/templates/weapons/ordnance.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/layers.h"
#include "game/core/object_pool.h"
#include "game/enemies/soldiers/gernade_ai.h"
#include "game/weapons/projectiles/damage_gernade.h"
#include "game/weapons/projectiles/damage_tps.h"
#include "game/weapons/projectiles/pooled_bullets.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

struct Flight {
    Layer layer;
    float radius;  ///< Metres.
    float speed;   ///< Metres a second.
    /// Soldiers aim 2 to 5 % high. Gravity against this drag brings their shots down by about as
    /// much at any range. 0 flies dead straight.
    float sinkDrag = 0;
};

Damage_Tps& addFlight(Object& root, const Flight& flight) {
    Rigidbody& body = addBulletBody(root, flight.layer, flight.radius);
    // Gravity comes only with a sinkDrag above 0, so the player's shots, which leave it out, get
    // neither gravity nor drag.
    body.useGravity = flight.sinkDrag > 0;
    // With gravity at 9.8, a fall under linear drag settles near 9.8 / drag: about 3 m/s for the
    // enemy bullet's 3.2 and 1.1 m/s for the enemy rocket's 9. Against speeds of 55 and 26 that is
    // a drop of 4 to 6 % of the way flown. Change a speed and its sinkDrag has to change with it.
    body.drag = flight.sinkDrag;
    root.add<Bullet_FPsTps>().speed = flight.speed;

    auto& payload = root.add<Damage_Tps>();
    // Both sides' shots carry the same three target tags; isEnemyBullet is what tells them apart.
    payload.TargetTag = {tag::enemy, tag::player, tag::explosiveObstacles};
    // The side is read off the layer, so shots on any layer but enemyProjectile count as the
    // player's.
    payload.isEnemyBullet = flight.layer == layer::enemyProjectile;
    return payload;
}

/// Leaves an explosion behind that outlives it.
class Detonation : public Component {
public:
    Template explosion;

    // Reads the position at start, not while the copy is being built, so the explosion appears
    // where the copy is by then.
    void onStart() override { spawn(explosion, position()); }
};

}  // namespace

Template enemyBullet() {
    return {poolName::enemyBullet, [](Object& root) {
                // In the order of Flight: layer, a radius of 6 cm, 55 m/s, and a sinkDrag of 3.2.
                addFlight(root, {layer::enemyProjectile, 0.06f, 55, 3.2f}).bulletType =
                    Damage_Tps::BulletType::MachineGun;
                addEnemyTracer(root, 0.11f);
            }};
}

Template playerBullet() {
    return {poolName::playerBullet, [](Object& root) {
                // Half the radius of an enemy bullet and nearly three times its speed. The missing
                // fourth value leaves sinkDrag at 0.
                addFlight(root, {layer::projectile, 0.03f, 160}).bulletType =
                    Damage_Tps::BulletType::tps_ak47;
                effects::addTracer(root, palette::hazardYellow);
            }};
}

Template playerRocket() {
    return {poolName::playerRocket, [](Object& root) {
                static const MeshPtr mesh = human::carriedRocket().turned(90, 0, 0).mesh();
                Damage_Tps& warhead = addFlight(root, {layer::projectile, 0.08f, 55});
                warhead.bulletType = Damage_Tps::BulletType::RPG;
                warhead.isPooling = false;  // Its blast uses up its mesh.
                warhead.Explosive = true;
                // The radius of the damage is set apart from the size of the explosion that is
                // seen, 4 m across on the next line but one. Changing one leaves the other as it
                // was.
                warhead.ExplosionRadius = 5;
                warhead.Effect = projectileExplosion(4);
                root.add<MeshRenderer>(mesh);
                effects::addRocketTrail(root, {});
            }};
}

Template playerGrenade() {
    return {"Grenade", [](Object& root) {
                static const MeshPtr mesh = human::carriedGrenade().scaled(1.5f).mesh();
                root.setLayer(layer::projectile);
                root.addChild("Shell").add<MeshRenderer>(mesh).contactShadow = 0.2f;
                root.add<BoxCollider>(Vec3{0.12f}).friction = 1.5f;  // A ball would roll far away.
                root.add<Rigidbody>(4).drag = 0.2f;
                effects::addTracer(root, palette::whitewash, 0.05f).time = 0.3f;
                auto& charge = root.add<DamageGernade>();
                charge.Explosive = true;
                charge.ExplosionRadius = 6;
                charge.Effect = projectileExplosion(4);
            }};
}

Template enemyRocket() {
    return {"EnemyRocket", [](Object& root) {
                static const MeshPtr mesh =
                    human::carriedRocket().scaled(1.4f).turned(90, 0, 0).mesh();
                Damage_Tps& warhead = addFlight(root, {layer::enemyProjectile, 0.14f, 26, 9});
                warhead.isPooling = false;
                // For show only: unlike playerRocket, this one sets neither Explosive nor
                // ExplosionRadius.
                warhead.Effect = projectileExplosion(2);
                root.add<MeshRenderer>(mesh);
                effects::addRocketTrail(root, {});
            }};
}

Template enemyGrenade() {
    return {"EnemyGrenade", [](Object& root) {
                static const MeshPtr mesh = human::carriedGrenade().scaled(1.8f).mesh();
                root.setLayer(layer::enemyProjectile);
                root.add<MeshRenderer>(mesh).contactShadow = 0.2f;
                root.add<CapsuleCollider>(0.08f, 0.22f).bounce = 0.2f;
                // The toss is a fixed impulse: this mass lands it with most of a second to spare.
                root.add<Rigidbody>(3.6f).angularDrag = 0.4f;
                effects::addTracer(root, palette::enemyRed, 0.1f).time = 0.45f;
                root.add<GernadeAI>().effect = projectileExplosion(4);
            }};
}

// The size is captured by value, because the builder runs after this call has returned.
Template projectileExplosion(float size) {
    return {"Detonation",
            [size](Object& root) { root.add<Detonation>().explosion = explosionEffect(size); }};
}

}  // namespace content
