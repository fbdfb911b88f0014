/*
 * Builds the props that shots can break or set off: a fuel drum, a gas bottle, a crate and a lamp.
 * Each hands its script a template for what is to appear when it goes, such as boards, a burning
 * shell or a fallen lantern. The bottle, the crate and the lantern take their collider and tag
 * from addWeakSpot and have a rigidbody. The drum has neither: its collider is on its root, and an
 * ObstacleExplosion holds its health and blast.
 */
#include "content/models/effects/effects.h"
#include "content/models/effects/particles.h"
#include "content/models/palette.h"
#include "content/models/props/prop_models.h"
#include "content/models/scenery/piece_kinds.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/props/prop_parts.h"
#include "content/templates/props/props.h"
#include "engine/mesh/solids.h"
#include "engine/physics/collider.h"
#include "engine/render/point_light.h"
#include "game/core/tags.h"
#include "game/world/breakables.h"
#include "game/world/bursts.h"
#include "game/world/collision_sounds.h"
#include "game/world/obstacle_explosion.h"
#include "game/world/shimmer.h"
#include "game/world/shockwave.h"

namespace content::props {

using namespace engine;
using namespace game;

namespace {

// The mesh, the collider, the shadow, the boards and the height of the splinters all follow from
// this.
constexpr float crateSize = 0.9f;
constexpr float remainsLifetime = 6;  // Seconds.

/// Gives a breakable prop its collider. Shots look at the body's tag for their effect.
void addWeakSpot(Object& prop, const char* surface, Vec3 size, Vec3 centre) {
    // The tag goes on the prop and the collider on a child, so the prop needs a Rigidbody of its
    // own for shots to find the tag. Callers add it themselves.
    prop.tag = surface;
    Object& spot = prop.addChild("WeakSpot");
    spot.add<BoxCollider>(size, centre);
    spot.add<WeakSpot>();
}

/// A burst shell that burns for a while.
Template smoulderingShell(float radius) {
    return {"BurstShell", [mesh = burstShell(radius).mesh(), radius](Object& root) {
                root.add<MeshRenderer>(mesh);
                // Only the object that addFire returns is destroyed, so the flames go after 6
                // seconds and the shell stays.
                destroy(effects::addFire(root, 2 * radius), remainsLifetime);
            }};
}

Template looseBoards() {
    const MeshPtr board = box({crateSize, 0.26f, 0.04f}).painted(palette::paleWood).mesh();
    return {"Boards", [board](Object& root) {
                // Eight boards, two to a side: board i and board i + 4 face the same way, the
                // second 0.28 m higher. Board 1 is turned 90 degrees and starts 0.27 m up.
                for (int i = 0; i < 8; ++i) {
                    const Quat side = euler(0, 90.0f * i, 0);
                    // Half of 0.9 and 0.05 more sets a board 0.5 m out, just clear of where the
                    // crate's side was at 0.45.
                    const Vec3 place{0, 0.2f + 0.07f * i, crateSize / 2 + 0.05f};
                    // Turning the place by `side` swings the board around the crate. In the
                    // rotation the 12 degree lean comes first, in the board's own frame, so each
                    // leans the same way relative to its side.
                    Object& piece = root.addChild("Board", side * place, side * euler(12, 0, 0));
                    makeDebris(piece, board, 0.5f).setVelocity(side * Vec3{0, 0, 1.5f});
                }
                Object& dust = root.addChild("Splinters", axis::up * (crateSize / 2));
                effects::addUpward(dust, "Dust", effects::dust(palette::burlap, 1.1f, 5));
                effects::addImpact(dust, effects::Surface::wood, effects::Mark::none);
                dust.add<ImpactEffect>();
                addWorldSound(root, sounds::crateBreak());
                destroy(root, remainsLifetime);
            }};
}

Template brokenLantern() {
    return {"BrokenLantern", [cage = lanternCage().mesh()](Object& root) {
                // The root itself is the loose piece, so the flare added below as its child goes
                // along as it falls.
                makeDebris(root, cage, 1).setAngularVelocity({2, 0, 3});
                addWorldSound(root, sounds::glassBreak());
                root.add<footsounds>().Sounds = sounds::knocks();

                Object& flare = root.addChild("Flare");
                effects::addImpact(flare, effects::Surface::glass, effects::Mark::none);
                flare.add<PointLight>().intensity = 1.5f;
                flare.add<FlashLight>().LightMult = 5;
                flare.add<ImpactEffect>();
            }};
}

}  // namespace

Template drum() {
    // Used both for the shockwave in the blast and for ExplosionRadius below, so the drum sets off
    // other obstacles just as far as it does its damage.
    constexpr float reach = 5.5f;
    const Template blast = blastEffect(5, drumHeight / 2, reach);
    // build() runs the blast's builder on this same object instead of spawning a second one. The
    // shell is spawned as an object of its own, so it does not depend on how long the blast lasts.
    const Template effect{"DrumBlast", [blast, shell = smoulderingShell(drumRadius)](Object& root) {
                              blast.build(root);
                              spawn(shell, root.position());
                          }};
    return {"Drum", [mesh = baked(fuelDrum()), effect](Object& root) {
                root.tag = tag::explosiveObstacles;
                auto& look = root.add<MeshRenderer>(mesh);
                look.contactShadow = 0.6f;
                look.drawDistance = 110;
                // The box is a little narrower than the drum's diameter of 2 radii, because its
                // corners stand out further than the round side: at 1.9 they reach 1.34 radii from
                // the middle.
                root.add<BoxCollider>(Vec3{1.9f * drumRadius, drumHeight, 1.9f * drumRadius},
                                      axis::up * (drumHeight / 2));
                auto& obstacle = root.add<ObstacleExplosion>();
                obstacle.health = 50;
                obstacle.Explosive = true;
                obstacle.ExplosionRadius = reach;
                obstacle.particleEffect = effect;
            }};
}

Template gasBottleProp() {
    const Template bang{"GasBlast", [blast = blastEffect(3, 0.5f, 3)](Object& root) {
                            blast.build(root);
                            // blastEffect has neither sound nor push on loose bodies, so the
                            // bottle's blast adds both here. Its 4 m push reaches beyond the 3 m
                            // shockwave.
                            auto& push = root.add<Explosion>();
                            push.Force = 3000;
                            push.Radius = 4;
                            push.Sounds = sounds::explosions();
                            destroy(root, 3);
                        }};
    return {"GasBottle", [mesh = baked(gasBottle()), bang](Object& root) {
                root.add<MeshRenderer>(mesh).contactShadow = 0.4f;
                // Kinematic, so that hits and gravity leave the bottle standing, while shots still
                // find a body with a tag.
                root.add<Rigidbody>().setKinematic(true);
                addWeakSpot(root, tag::metal, {0.42f, 1.1f, 0.42f}, {0, 0.55f, 0});
                auto& bottle = root.add<explosive>();
                bottle.hitpoints = 50;
                bottle.spawnobject = smoulderingShell(0.22f);
                bottle.explosion = bang;
            }};
}

Template crateProp() {
    // Relies on a piece kind called "crate"; its result is used at once, so renaming the kind
    // means changing this line too.
    const MeshPtr mesh = scenery::findPieceKind("crate")
                             ->model({.width = crateSize, .color = palette::straw})
                             .detail;
    return {"Crate", [mesh, boards = looseBoards()](Object& root) {
                root.add<MeshRenderer>(mesh).contactShadow = crateSize;
                // A free body of 25 kg, unlike the bottle and the lantern, so the crate can be
                // pushed and dropped, and has knocks to make.
                root.add<Rigidbody>(25.0f);
                addWeakSpot(root, tag::wood, Vec3{crateSize}, axis::up * (crateSize / 2));
                addWorldSound(root);
                root.add<ImpactAudio>().impactSounds = sounds::knocks();
                root.add<crate>().spawnobject = boards;
            }};
}

Template lamp() {
    return {"Lamp",
            [post = baked("Post", lampPost(), scenery::Surface::wood), cage = lanternCage().mesh(),
             glass = lanternGlass().mesh(), broken = brokenLantern()](Object& root) {
                post.standIn(root);
                // The body, the light and the breakable script all sit on this child, so the post
                // is no part of what breaks.
                Object& lantern = root.addChild("Lantern", lanternPlace);
                lantern.add<MeshRenderer>(cage);
                // A second renderer, because the glass glows and the cage does not, and each
                // renderer has one material.
                lantern.add<MeshRenderer>(glass, Material{.shading = Shading::emissive});
                lantern.add<Rigidbody>().setKinematic(true);
                // The centre is zero because the lantern's origin is in its middle; the bottle and
                // the crate stand on theirs.
                addWeakSpot(lantern, tag::glass, {0.34f, 0.5f, 0.34f}, {});

                lantern.add<PointLight>().range = 6;
                auto& flicker = lantern.add<Lightflicker>();
                flicker.minFlickerIntensity = 0.3f;
                flicker.maxFlickerIntensity = 1;

                auto& light = lantern.add<breakablelight>();
                light.hitpoints = 20;
                light.brokenobject = broken;
            }};
}

}  // namespace content::props
