/*
 * Makes the parts that props share: meshes with shade baked in, sounds placed in the world, loose
 * debris and a blast. The blast spreads its work over two children, one for the fireball, tremor
 * and shockwave and one that throws scrap. The scrap is itself made with makeDebris, as are the
 * broken pieces of other props.
 */
#include "content/templates/props/prop_parts.h"

#include "content/models/effects/effects.h"
#include "content/models/palette.h"
#include "content/templates/sound_source.h"
#include "content/templates/weapons/ordnance.h"
#include "engine/mesh/darkening.h"
#include "engine/mesh/solids.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/world/bursts.h"
#include "game/world/shockwave.h"

namespace content::props {

using namespace engine;
using namespace game;

namespace {

Template scrap() {
    // A rock flattened to 3 cm and painted as rust passes for a shard of metal.
    const MeshPtr mesh = rock({0.16f, 0.03f, 0.11f}, 1, 4).painted(palette::rust).mesh();
    return {"Scrap", [mesh](Object& root) {
                makeDebris(root, mesh, 1).setVelocity({0, 7, 0});
                root.require<Rigidbody>().setAngularVelocity({5, 2, 4});
            }};
}

}  // namespace

scenery::Model baked(std::string name, const scenery::Piece& piece, scenery::Surface surface) {
    return {.name = std::move(name),
            .surface = surface,
            .body = darkened(piece.body, {.reach = 0.6f, .onGround = true}).mesh(),
            .blockers = piece.blockers};
}

MeshPtr baked(const Shape& shape) {
    return darkened(shape).mesh();
}

AudioSource& addWorldSound(Object& object) {
    AudioSource& source = addSoundSource(object);
    source.spatial = true;
    return source;
}

AudioSource& addWorldSound(Object& object, AudioClip clip) {
    AudioSource& source = addWorldSound(object);
    source.clip = std::move(clip);
    source.playOnEnable = true;
    return source;
}

Rigidbody& makeDebris(Object& object, const MeshPtr& mesh, float kilograms) {
    // Taken from the mesh, so the box fits even when the mesh lies away from the object's origin,
    // as the parts of a carcass may.
    const Bounds bounds = mesh->bounds();
    object.setLayer(layer::debris);
    object.add<MeshRenderer>(mesh);
    object.add<BoxCollider>(bounds.size(), bounds.centre());
    // Returned so that the caller can give the piece its first push.
    return object.add<Rigidbody>(kilograms);
}

Template blastEffect(float size, float height, float reach) {
    // The sizes are captured by value and the scrap is made once, so each blast from this template
    // throws the same mesh.
    return {"Blast", [=, fragment = scrap()](Object& root) {
                // The shockwave sits here too, so its reach is measured from `height` and not from
                // the ground.
                Object& heart = root.addChild("Heart", axis::up * height);
                effects::addExplosion(heart, size);
                addTremor(heart, size);
                heart.add<Shockwave>().radius = reach;

                auto& burst =
                    root.addChild("Scrap", axis::up * (height + 1)).add<ExplosionObject>();
                burst.Prefab = fragment;
                // One piece for each metre of size: 5 from a drum, 3 from a gas bottle, 11 from
                // the fuel store.
                burst.Num = roundToInt(size);
                burst.Scale = 4;
                burst.RandomScale = true;
                burst.Force = {350, 200, 350};
                burst.LifeTimeObject = 2.8f;
            }};
}

}  // namespace content::props
