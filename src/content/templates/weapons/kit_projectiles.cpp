/*
 * Defines the templates for what the player's weapons launch, place or throw. Meshes are made
 * once, along with the template, and shared by all its copies; the rest is put together on a fresh
 * root at each spawn. Rockets, slugs, pulses and arrows get a flying body, while the bomb and the
 * bottle are ordinary rigid bodies with colliders. Each carries a component that decides what
 * happens on a hit or a signal, and the blasts, fires and shards are further templates handed to
 * it.
 */
#include "content/templates/weapons/kit_projectiles.h"

#include "content/models/effects/effects.h"
#include "content/models/effects/particles.h"
#include "content/models/palette.h"
#include "content/models/weapons/ammunition.h"
#include "content/sounds/weapon_sounds.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/projectile_parts.h"
#include "content/templates/sound_source.h"
#include "content/templates/weapons/impacts.h"
#include "content/templates/weapons/ordnance.h"
#include "engine/mesh/solids.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/point_light.h"
#include "game/core/layers.h"
#include "game/weapons/arsenal/arrow.h"
#include "game/weapons/arsenal/explosives.h"
#include "game/weapons/arsenal/pulse_bolt.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// The mesh sits on a child so that a projectile's component can deal with the visible part apart
// from the body that carries it.
Object& addModel(Object& root, const MeshPtr& mesh) {
    Object& model = root.addChild("Model");
    model.add<MeshRenderer>(mesh);
    return model;
}

// The source plays as soon as its object is enabled, so nobody needs to start it. Pass `loops` for
// a sound that lasts as long as its object, such as a rocket's flight.
void addSound(Object& source, const AudioClip& clip, bool loops) {
    auto& sound = addSoundSource(source);
    sound.clip = clip;
    sound.loop = loops;
    sound.minDistance = 8;
    sound.spatial = sound.playOnEnable = true;
}

/// A ball of fire, and flames that stay for a while.
Template fireBurst() {
    return {"FireBurst", [](Object& root) {
                constexpr int patches = 5;
                effects::addUpward(root, "Fireball", effects::fireball(4));
                for (int i = 0; i < patches; ++i) {
                    // Spreads the patches evenly on a circle of radius 1.3: with 5 of them they
                    // stand at 0, 72, 144, 216 and 288 degrees. The float constant keeps the
                    // division from being done in whole numbers.
                    const Vec3 offset = euler(0, 360.0f * i / patches, 0) * axis::forward * 1.3f;
                    effects::addFire(root, 0.8f).setLocalPosition(offset);
                }
                root.add<PointLight>().range = 10;
                addSound(root, sounds::fireBurst(), false);
                // Ends the ball of fire, the patches, the light and the sound together, as all of
                // them belong to this root.
                destroy(root, 4);
            }};
}

Template shatteredBottle() {
    return {"BrokenBottle", [](Object& root) {
                effects::addImpact(root, effects::Surface::glass, effects::Mark::none);
                addSound(root, sounds::glassBreak(), false);
                destroy(root, 2);
            }};
}

// Adds two cameras to one child of the arrow. The first shows the flight in a small window; the
// second only paints a slightly larger rectangle behind it, which is left showing as a frame. Both
// ride along with the arrow and go when it goes.
Object& addFollowCamera(Object& root) {
    auto& camera =
        root.addChild("ArrowCamera", {0.25f, 0.2f, -1.6f}, euler(4, -6, 0)).add<Camera>();
    camera.viewport = {{0.4f, 0.67f}, {0.6f, 0.87f}};
    camera.fieldOfView = 45;
    camera.depth = 3;
    camera.cullingMask = mask::firstPersonView;

    // In fractions of the screen, which is wider than it is high: at 1920 by 1080 this gives about
    // 5.8 by 5.4 pixels, a nearly even frame.
    constexpr Vec2 border{0.003f, 0.005f};
    auto& frame = camera.object().add<Camera>();
    // Follows from the window, so moving that moves the frame too: here x runs from 0.397 to 0.673
    // and y from 0.595 to 0.875.
    frame.viewport = {camera.viewport.min - border, camera.viewport.max + border};
    // Below the window's depth of 3, so the frame is drawn first and the picture covers its
    // middle.
    frame.depth = 2;
    frame.clear = Clear::color;
    frame.background = palette::soot;
    // An empty mask: this camera draws no objects, just its background colour.
    frame.cullingMask = {};
    return camera.object();
}

}  // namespace

Template launchedRocket() {
    return {"Rocket", [mesh = weapons::rocket().mesh()](Object& root) {
                addFlyingBody(root, layer::projectile, 0.08f).mass = 2;
                auto& warhead = root.add<rocket>();
                warhead.explosion = explosionEffect(5);
                warhead.model = addModel(root, mesh);
                // The trail and the flight sound hang on the model, not on the root, so they stop
                // when the model is switched off or destroyed, even if the root stays.
                effects::addRocketTrail(*warhead.model, {0, 0, -0.3f});
                addSound(*warhead.model, sounds::rocketFlight(), true);
            }};
}

Template explosiveSlug() {
    return {"Slug", [mesh = weapons::slug().mesh()](Object& root) {
                addFlyingBody(root, layer::projectile, 0.05f);
                // The same component as the launched rocket's, with a smaller effect, 2 against 5,
                // and a blast radius of 1.8.
                auto& warhead = root.add<rocket>();
                warhead.speed = 0;
                warhead.waitTime = 3;
                warhead.explodeRadius = 1.8f;
                warhead.explosion = explosionEffect(2);
                warhead.model = addModel(root, mesh);
                effects::addTracer(*warhead.model, palette::dangerOrange, 0.1f);
            }};
}

Template pulse() {
    // Longest along z, the direction of flight. The colour is brightened here, and the emissive
    // material below shows it without regard to the light around it.
    const MeshPtr mesh =
        ellipsoid({0.045f, 0.045f, 0.2f}).painted(palette::pulse.shaded(1.5f)).mesh();
    return {"Pulse", [mesh](Object& root) {
                addFlyingBody(root, layer::projectile, 0.06f);
                root.add<MeshRenderer>(mesh, Material{.shading = Shading::emissive});
                root.add<PulseBolt>().impact = sparkImpact();
                auto& glow = root.add<PointLight>();
                glow.color = palette::pulse;
                glow.intensity = 0.4f;
                glow.range = 4;
                effects::addTracer(root, palette::pulse, 0.16f);
            }};
}

// `shape` is only read during this call; the template keeps the mesh, so the caller's shape need
// not live on.
Template flyingArrow(const Shape& shape) {
    return {"Arrow", [mesh = shape.mesh()](Object& root) {
                addFlyingBody(root, layer::projectile, 0.04f).mass = 0.3f;
                root.add<MeshRenderer>(mesh);
                effects::addTracer(root, palette::whitewash, 0.02f);
                auto& shaft = root.add<arrow>();
                shaft.damage = 100;
                shaft.hitSound = sounds::arrowHit();
                // The component keeps the camera's object, which is a child of the arrow.
                shaft.cam = addFollowCamera(root);
            }};
}

Template placedBomb() {
    // Turned before it is measured, so the mesh and the box collider agree. Turning only the model
    // would leave the box lying the old way.
    const Shape faceOut = weapons::bomb().turned(90, 0, 0);
    return {"PlacedBomb", [mesh = faceOut.mesh(), bounds = faceOut.bounds()](Object& root) {
                root.setLayer(layer::projectile);
                root.add<BoxCollider>(bounds.size(), bounds.centre()).friction = 2;
                root.add<Rigidbody>();
                auto& charge = root.add<remotebomb>();
                charge.explosion = explosionEffect(5);
                charge.model = addModel(root, mesh);
            }};
}

Template thrownBottle() {
    return {"Bottle", [mesh = weapons::bottle().mesh()](Object& root) {
                root.setLayer(layer::projectile);
                root.add<SphereCollider>(0.08f);
                // Light, and given a spin at once, mostly about x, so that it tumbles end over
                // end.
                root.add<Rigidbody>(0.25f).setAngularVelocity({6, 0, 2});
                auto& bottle = root.add<molotovcocktail>();
                // Two effects for one break: the fire that burns on, and the glass that scatters.
                bottle.explosion = fireBurst();
                bottle.brokenmodel = shatteredBottle();
                bottle.model = addModel(root, mesh);
                // The flame is part of the model, so it vanishes with the bottle.
                effects::addUpward(*bottle.model, "Flame", effects::flames(0.25f));
                destroy(root, 10);  // It may be thrown off the edge of the world.
            }};
}

}  // namespace content
