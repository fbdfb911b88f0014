/*
 * Casts the rays of a gun or a blow and turns what they meet into force, effects and damage. fire
 * raises the alert once, then runs firebullet for each projectile; firebullet and fireMelee share
 * strike, which bends the ray, casts it and pushes the body it meets. Separately, onFrame casts an
 * unbent ray to colour the crosshair and to decide whether auto fire holds the trigger.
 */
#include "game/weapons/raycastfire.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/chance.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/tags.h"
#include "game/enemies/alarm.h"
#include "game/level/game_scene_controller.h"
#include "game/weapons/hits.h"

namespace game {

using namespace engine;

namespace {

constexpr float meleeSpread = 0.1f;
constexpr float meleeReach = 3;  // Metres.
constexpr float meleeForce = 500;
constexpr float meleeDamage = 50;

struct ImpactRule {
    const char* tag;
    Template raycastfire::*effect;
};

// Searched from the top until a tag matches; a tag that is not listed gets no effect. The effects
// are pointers to members, so one constant table serves each raycastfire with its own templates.
constexpr ImpactRule impactRules[]{
    {tag::untagged, &raycastfire::impactnormal},
    {tag::concrete, &raycastfire::impactconcrete},
    {tag::nodecal, &raycastfire::impactnodecal},
    {tag::metal, &raycastfire::impactmetal},
    {tag::wood, &raycastfire::impactwood},
    {tag::water, &raycastfire::impactwater},
    {tag::glass, &raycastfire::impactglass},
    {tag::flesh, &raycastfire::impactblood},
    {tag::enemy, &raycastfire::impactblood},
    {tag::explosiveObstacles, &raycastfire::impactmetal},
};

/// Stands the effect on the surface, turned at random. All but blood stay with what was hit.
void placeEffect(const Template& effect, const RayHit& hit, bool isBlood, bool level = false) {
    if (!effect) return;
    const auto turn = static_cast<float>(cosmeticChance().range(-90, 90));
    // The random turn stands on the right, so it spins the effect about its own y axis before that
    // axis is tilted onto the normal. The other way round, it would turn about the world's y axis
    // and pull the effect off the normal.
    Quat rotation = rotationBetween(axis::up, hit.normal) * euler(0, turn, 0);
    if (level) rotation = euler(toEuler(rotation) * Vec3{0, 1, 1});
    Object& placed = spawn(effect, hit.point, rotation);
    if (!isBlood) placed.setParent(&hit.object());
}

/// A scene without a level is always being played.
bool isBeingPlayed() {
    const Ref<GameSceneController> level = hub().gameSceneController;
    return !level || level->isPlaying();
}

}  // namespace

void raycastfire::fire() {
    Fired();
    for (int ray = 0; ray < projectilecount && !gunWithProjectie; ++ray) firebullet();
}

void raycastfire::Fired() {
    if (std::exchange(firstFired, true)) return;
    logInfo("alerting");
    alertEnemies();
}

std::optional<RayHit> raycastfire::strike(float spread, float reach, float push) {
    const float upwards = chance().range(-spread, spread);
    const float sideways = chance().range(-spread, spread);
    // With a spread of 0.1, a ray may stray up to 5 m sideways and 5 m up or down by the time it
    // is 50 m ahead.
    const Vec3 direction = rotation() * normalized(Vec3{sideways, upwards, 1});
    std::optional<RayHit> hit = physics().raycast(position(), direction, reach, mask);
    // A hit without a body gets no push. The push follows forward(), not the bent ray.
    if (hit && hit->body()) hit->body()->addForceAtPosition(forward() * push, hit->point);
    return hit;
}

void raycastfire::firebullet() {
    const std::optional<RayHit> hit = strike(inaccuracy, range, force);
    if (!hit) return;
    // The effect comes first: a fatal hit takes the collider away.
    showImpact(*hit);

    Object& struck = hit->collider->object();
    if (damageEnemy(struck, damage)) {
        // Emitted per ray, so a volley of eight that all strike enemies signals eight times.
        enemyHit();
    } else {
        damageObstacle(struck, damage);
    }
}

void raycastfire::showImpact(const RayHit& hit) {
    // An enemy's armour shows as what it is made of.
    Object& owner =
        hit.collider->object().tag == tag::metal ? hit.collider->object() : hit.object();
    if (owner.tag == tag::flesh) owner.sendUpwards("hitvector", hit.point);
    for (const auto& [surface, effect] : impactRules) {
        if (owner.tag != surface) continue;
        const bool isBlood = effect == &raycastfire::impactblood;
        return placeEffect(this->*effect, hit, isBlood, owner.tag == tag::untagged);
    }
}

void raycastfire::fireMelee() {
    const std::optional<RayHit> hit = strike(meleeSpread, meleeReach, meleeForce);
    if (!hit) return;
    Object& owner = hit->object();
    const bool isFlesh = owner.tag == tag::flesh;
    placeEffect(isFlesh ? impactblood : impactmelee, *hit, isFlesh);
    owner.sendUpwards("Damage", meleeDamage);
}

void raycastfire::onFrame() {
    const std::optional<RayHit> hit = physics().raycast(position(), forward(), range, mask);
    // No spread here: the crosshair judges the centre line, so a stray ray can still miss.
    isAimOnTarget = hit && isEnemy(hit->collider->object());
    rayCastFirerAutoFireAim = isAimOnTarget && autoFire && isBeingPlayed();
    if (aim) aim->color = isAimOnTarget ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
}

}  // namespace game
