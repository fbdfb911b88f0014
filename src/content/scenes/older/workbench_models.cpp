/*
 * Builds the models that the workbench acts on, all under one root: figures that turn or watch, a
 * drum to shoot at, a pool of spent cases and a fall of rocks. The workbench reaches them in two
 * ways, by the child name "Tilted" for its slider and by testShotMessage sent to the root. That
 * message makes TestGun fire at the drum, with tracers, sparks, a case from the pool and direct
 * damage. The terrain of "menu_outlook" must be built beforehand, as the root is placed on it.
 */
#include "content/scenes/older/workbench_models.h"

#include "content/models/effects/effects.h"
#include "content/models/palette.h"
#include "content/models/people/person.h"
#include "content/models/props/prop_models.h"
#include "content/models/weapons/ammunition.h"
#include "content/places/place.h"
#include "content/templates/props/prop_parts.h"
#include "engine/mesh/solids.h"
#include "engine/scene/scene.h"
#include "game/core/object_pool.h"
#include "game/enemies/soldiers/enemy_head_selector.h"
#include "game/hud/result_animations.h"
#include "game/weapons/projectiles/hit_effects.h"
#include "game/weapons/projectiles/pooled_bullets.h"
#include "game/world/appearances.h"
#include "game/world/damage_manager.h"
#include "game/world/turning.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// The figure is returned hidden. The component that it is handed to decides whether it is shown,
// which lets several stand in one place as alternatives.
Object& addFigure(Object& parent, Person person, Vec3 place = {}) {
    Object& figure = parent.addChild("Figure", place);
    addPersonModel(figure, person);
    addPersonAnimator(figure, person);
    figure.setActive(false);
    return figure;
}

// `Flight` is the component that moves the tracer. It must have a `speed`, which is set here to
// 20.
template <class Flight>
Template tracer() {
    return {"TestBullet", [](Object& root) {
                effects::addTracer(root, palette::hazardYellow);
                root.add<Flight>().speed = 20;
            }};
}

constexpr char spentCase[] = "SpentCase";

/// One for each shot that the drum can take.
void addSpentCases(Object& root) {
    // The mesh is made once and captured, so the pooled cases share it.
    const Template recipe{spentCase, [mesh = weapons::shotgunShell().mesh()](Object& shell) {
                              props::makeDebris(shell, mesh, 0.05f);
                              shell.add<DummypooledObject>();
                          }};
    root.add<ObjectPool>().Entries = {{recipe, 3}};
}

class TestGun final : public Component {
public:
    Ref<DamageManager> target;

    // Handling is set up on construction, so the gun answers as soon as it is attached, even
    // before its target is assigned.
    TestGun() { handle(testShotMessage, &TestGun::fire); }

private:
    void fire() {
        // With no target a shot does nothing at all, and no case is taken from the pool.
        if (!target) return;
        const Vec3 mark = target->position() + axis::up * 0.6f;
        // The muzzle is about 6.3 metres from the mark, so a tracer at 20 metres a second needs
        // roughly a third of a second. The damage below does not wait for it.
        const Vec3 muzzle = mark + Vec3{-6, 0.5f, -2};
        spawn(tracer<TestBulletMover>(), muzzle, lookRotation(mark - muzzle));
        // Starts 0.4 lower with the same rotation, so the two tracers fly side by side and the two
        // movers can be compared.
        spawn(tracer<Bullet_TpsFps>(), muzzle - axis::up * 0.4f, lookRotation(mark - muzzle));
        spawn({"Sparks",
               [](Object& root) {
                   ParticleSystem& sparks =
                       effects::addImpact(root, effects::Surface::metal, effects::Mark::none);
                   root.add<HitParticlePooling>().particles = {sparks};
               }},
              mark);
        Object& shell = *ObjectPool::instance()->GetObjectForType(spentCase);
        // Moved before it is switched on, so that it does not appear for a moment where it last
        // lay.
        shell.setPosition(mark + Vec3{-1, 1, -4});
        shell.setActive(true);
        target->ApplyDamage(40);
    }
};

/// One figure, drawn by lot, on a turntable; a second turns to the viewer, and a third follows it.
void addFigures(Object& root) {
    Object& turntable = root.addChild("Turntable", {-1.6f, 0, 0}, euler(0, 180, 0));
    turntable.add<CharacterRotation>().speed = 60;
    auto& lot = turntable.add<EnemyHeadSelector>();
    // Both bodies stand on the same spot of the turntable, as only one is meant to be seen. The
    // single head is an empty object.
    lot.bodies = {addFigure(turntable, Person::rifleman), addFigure(turntable, Person::heavy)};
    lot.heads = {turntable.addChild("Bare")};

    Object& winner = addFigure(root, Person::friendly, {-0.4f, 0, 1});
    root.add<AnimationController>().player = winner;
    Object& watcher = addFigure(root, Person::marksman, {-2.2f, 0, 3});
    watcher.add<TargetLookAt>().lookAtObj = winner;
    auto& roll = root.add<EnemiesController>();
    roll.value = 1;
    roll.enemies = {winner, watcher};
}

void addDrum(Object& root) {
    // The outer object is the one that the slider tilts. The drum and its sign hang below it and
    // lean with it.
    Object& drum = root.addChild("Tilted", {0.8f, 0, 0}).addChild("Drum");
    drum.add<MeshRenderer>(props::baked(props::fuelDrum())).contactShadow = 0.6f;
    auto& target = drum.add<DamageManager>();
    target.Effect = {"Bang", [](Object& effect) {
                         effects::addExplosion(effect, 2);
                         // The explosion is an object of its own, so it outlives the drum and has
                         // to be cleared away, here after 3 seconds.
                         destroy(effect, 3);
                     }};
    // Attached to the root and not to the drum, because the root is where the message is sent.
    root.add<TestGun>().target = target;

    Object& sign = drum.addChild("Sign", {0, 1.5f, 0});
    sign.add<MeshRenderer>(props::hazardSign(0.35f).mesh());
    sign.add<Billboard>();
    drum.add<LazyLoad>().GO = sign;
}

void addRockfall(Object& root) {
    auto& spawner = root.addChild("Rockfall", {0, 0, 12}).add<Spawner>();
    spawner.TimeSpawn = 5;
    spawner.ObjectCount = 1;
    spawner.Radiun = 2;
    spawner.ObjectSpawn = {
        "Rock", [mesh = rock(Vec3{0.04f}, 3).painted(palette::stone).mesh()](Object& stone) {
            props::makeDebris(stone, mesh, 20);
            // Each stone goes after 8 seconds, so the fall can run on without heaping them up.
            destroy(stone, 8);
        }};
}

}  // namespace

Object& addWorkbenchModels(Scene& scene) {
    // The children are placed relative to this point, and the name must be that of the backdrop's
    // place.
    Object& root = scene.create("Models", terrainOf("menu_outlook").groundAt({0, -21}));
    addFigures(root);
    addDrum(root);
    addSpentCases(root);
    addRockfall(root);
    return root;
}

}  // namespace content
