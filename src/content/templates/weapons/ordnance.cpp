/*
 * Builds templates for explosions, hand grenades and spent cases, along with the small components
 * that they need as they start. A template holds a function that furnishes an empty root object,
 * so meshes are made beforehand and shared, while components are added anew for each object. An
 * explosion's sound range, blast and view shake all grow with one size. The grenade carries an
 * explosion template of the default size for its script to use.
 */
#include "content/templates/weapons/ordnance.h"

#include "content/models/effects/effects.h"
#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/weapon_models.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/chance.h"
#include "game/core/layers.h"
#include "game/core/point_sounds.h"
#include "game/player/camera_shake.h"
#include "game/weapons/explosion_force.h"
#include "game/weapons/projectiles/grenade.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Shakes the player's view as its object starts.
class Tremor final : public Component {
public:
    float reach = 0;  ///< Metres.

    void onStart() override { shakeViewNear(position(), reach); }
};

/// Ends a spent case at the moment when it would reach the ground.
class Tinkle final : public Component {
public:
    // The case has no collider, so its landing is a matter of timing: after 0.7 seconds the sound
    // plays where the case has got to, and then the object goes. The sound comes first because it
    // needs that position.
    void onStart() override {
        callAfter("land", 0.7f, [this] {
            playAnySoundAt(sounds::shellDrops(), position(), 0.25f);
            destroy(object());
        });
    }
};

}  // namespace

// Everything scales with `size`. At the default of 4, the sound's minimum distance is 20, the
// blast radius is 5 and the shake reaches 36 metres.
Template explosionEffect(float size) {
    return {"Explosion", [size](Object& root) {
                effects::addExplosion(root, size);
                auto& sound = addSoundSource(root);
                sound.spatial = true;
                sound.minDistance = 5 * size;
                auto& blast = root.add<explosionForce>();
                blast.radius = 1.25f * size;
                blast.power = 600;
                blast.explodeSounds = sounds::explosions();
                addTremor(root, size);
            }};
}

void addTremor(Object& object, float size) {
    object.add<Tremor>().reach = 9 * size;
}

Template handGrenade() {
    // Made once for the template; the lambda holds the pointer, so all grenades from it share one
    // mesh.
    const MeshPtr mesh = weapons::grenade().mesh();
    return {"HandGrenade", [mesh](Object& root) {
                root.setLayer(layer::projectile);
                root.add<MeshRenderer>(mesh).contactShadow = 0.12f;
                auto& casing = root.add<BoxCollider>(Vec3{0.09f, 0.12f, 0.09f});
                casing.friction = 2;
                casing.bounce = 0.15f;
                auto& body = root.add<Rigidbody>(0.25f);
                body.drag = 0.2f;
                body.angularDrag = 2;
                body.setAngularVelocity({5, 1, 2});
                root.add<grenade>().explosion = explosionEffect();
            }};
}

Template spentCase(const Shape& shape) {
    // The mesh is shrunk to 70 percent and built as the template is made, not for each shot, which
    // matters for a gun that throws many cases.
    return {"SpentCase", [mesh = shape.scaled(0.7f).mesh()](Object& root) {
                root.setLayer(layer::firstPerson);
                root.add<MeshRenderer>(mesh, Material{.gloss = weapons::gloss});
                // Drawn anew for each case, so that two cases from one gun differ a little.
                root.add<Rigidbody>(cosmeticChance().range(1.0f, 1.3f)).swept = false;
                root.add<Tinkle>();
            }};
}

}  // namespace content
