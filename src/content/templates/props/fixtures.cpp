/*
 * Builds the fixtures of a level, most of which work by a trigger: a door, a ladder, a saw, a
 * tripwire and a checkpoint, and besides them a trough of water. Solid parts are baked once for
 * each template and put in place with standIn. addTrigger makes a child box that notices bodies
 * without stopping them, and the script goes on that same child, with references to the parts it
 * works on. addWaterSurface lays the water for the trough, and can cover far larger areas.
 */
#include <cmath>

#include "content/models/effects/particles.h"
#include "content/models/palette.h"
#include "content/models/props/prop_models.h"
#include "content/sounds/weapon_sounds.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/props/prop_parts.h"
#include "content/templates/props/props.h"
#include "engine/mesh/solids.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "game/core/tags.h"
#include "game/enemies/alert_script.h"
#include "game/hud/pop_up_points.h"
#include "game/player/ladder.h"
#include "game/world/door1.h"
#include "game/world/shimmer.h"
#include "game/world/triggerdamage.h"
#include "game/world/turning.h"

namespace content::props {

using namespace engine;
using namespace game;
using scenery::Surface;

namespace {

// Returns the child and not the parent, so that the caller's script lands on the object that has
// the trigger.
Object& addTrigger(Object& parent, std::string name, Vec3 size, Vec3 centre) {
    Object& volume = parent.addChild(std::move(name));
    volume.add<BoxCollider>(size, centre).setTrigger(true);
    return volume;
}

Object& addGate(Object& parent) {
    // Twelve metres wide, four high and one deep; the centre at 2 stands it on the ground.
    return addTrigger(parent, "Gate", {12, 4, 1}, {0, 2, 0});
}

/// An emitter that plays for ever, at whatever rate it is given.
Object& addSpray(Object& parent, std::string name, ParticleStyle style) {
    style.burst = 0;
    style.loops = true;
    Object& emitter = effects::addUpward(parent, std::move(name), std::move(style)).object();
    // The blade's centre is at bench height, so one radius more is its top edge.
    emitter.setLocalPosition(axis::up * (sawBenchHeight + sawRadius));
    return emitter;
}

/// Wavelets that tile.
TexturePtr ripples() {
    constexpr int size = 64;
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Turns a pixel into angles, a full circle over the 64 pixels: pixel 16 is a quarter
            // turn. The waves below multiply these by whole numbers only, so pixel 64 would match
            // pixel 0 and the edges meet. A factor such as 1.5 would leave a seam.
            const Vec2 turn = Vec2{x, y} * (2 * pi / size);
            const float crest = std::sin(2 * turn.x + 1.4f * std::sin(turn.y)) +
                                0.5f * std::sin(turn.x + 2 * turn.y);
            // A crest up to 0.5 stays plain water and one from 1.2 is fully pale. At x = 8, y = 0
            // it is 1 + 0.35 = 1.35, so that pixel is fully pale.
            image.at(x, y) =
                toPixel(lerp(palette::water, palette::paleTeal, smoothStep(0.5f, 1.2f, crest)));
        }
    }
    // Repeating is needed because the texture coordinates of a surface run past 1 wherever it is
    // longer than one wavelength.
    return makeTexture(std::move(image), {.repeat = true, .mipmaps = true});
}

}  // namespace

void addWaterSurface(Object& object, Vec2 size, float wavelength) {
    constexpr float longestSide = 25;  // Metres; haze is worked out at the corners.
    // Rounded up so that no cell is longer than 25 m: a surface of 60 by 20 gets 3 by 1 cells,
    // each 20 m square.
    const glm::ivec2 cells = glm::ceil(size / longestSide);
    const Shape flat = heightField(size, cells.x, cells.y, [](Vec2) { return 0.0f; });
    // A copy, so that its texture coordinates can be rewritten without changing the mesh that the
    // shape gave out.
    auto mesh = std::make_shared<Mesh>(*flat.mesh());
    for (Vertex& vertex : mesh->vertices) {
        // Measured in metres and not in shares of the surface, so ripples are the same size on a
        // pond and a trough. With a wavelength of 2, a vertex at x = 5 gets 2.5.
        vertex.uv = Vec2{vertex.position.x, vertex.position.z} / wavelength;
    }
    object.tag = tag::water;
    object.add<MeshRenderer>(mesh, Material{.texture = ripples()});
    // 0.4 m thick and centred 0.2 m down, which puts its top level with the surface.
    object.add<BoxCollider>(Vec3{size.x, 0.4f, size.y}, Vec3{0, -0.2f, 0});
    object.add<Wateroffset>();
}

Template door() {
    return {"Door", [wall = baked("Wall", doorway(), Surface::masonry),
                     mesh = baked(doorLeaf())](Object& root) {
                wall.standIn(root);
                Object& leaf = root.addChild("Leaf", {0, 0, 0.27f});
                leaf.tag = tag::wood;
                leaf.add<MeshRenderer>(mesh);
                leaf.add<BoxCollider>(doorSize, axis::up * (doorSize.y / 2));

                // The trigger belongs to the root and not to the leaf, so it stays in the doorway
                // while the leaf slides. It reaches 2 m to either side of the wall's middle.
                auto& slider = addTrigger(root, "Threshold", {3, 2, 4}, {0, 1, 0}).add<door1>();
                slider.door = leaf;
                // Ten centimetres less than the leaf's width.
                slider.moveposition = {doorSize.x - 0.1f, 0, 0};
                slider.myAudioSource = addWorldSound(leaf);
                slider.myAudioSource2 = addWorldSound(root);
                slider.moveSound = sounds::doorSlide();
                slider.actionsound = sounds::doorLatch();
            }};
}

Template ladder() {
    return {"Ladder", [frame = baked("Scaffold", scaffold(), Surface::wood)](Object& root) {
                // The trigger ends at the same height as the top mark, 0.15 m above
                // scaffoldHeight. It is 0.4 m deep, so a standOff of 0.5 puts both marks 0.1 m in
                // front of it.
                constexpr float standOff = 0.5f, top = scaffoldHeight + 0.15f;
                frame.standIn(root);
                Object& volume = addTrigger(root, "Rungs", {0.7f, top, 0.4f}, {0, top / 2, 0.2f});
                auto& rungs = volume.add<Ladder>();
                rungs.ladderBottom = root.addChild("Bottom", {0, 0, standOff});
                rungs.ladderTop = root.addChild("Top", {0, top, standOff});
            }};
}

Template saw() {
    return {"Saw", [bench = baked("Bench", sawBench(), Surface::metal),
                    mesh = sawBlade().mesh()](Object& root) {
                bench.standIn(root);
                // Centred at bench height, so half the blade stands above the bench.
                Object& blade = root.addChild("Blade", axis::up * sawBenchHeight);
                blade.add<MeshRenderer>(mesh);
                blade.add<RotationHelper>().multiplier = 100;

                // A child of the root, so it does not turn with the blade. It covers heights from
                // 0.3 to 1.3 m.
                Object& reach = addTrigger(root, "Reach", {1.3f, 1, 1.4f}, {0, 0.8f, 0});
                auto& hazard = reach.add<triggerdamage>();
                hazard.setOn = true;
                hazard.damage = 25;
                hazard.particles = addSpray(root, "Sparks", effects::sparks(0, 6));
                hazard.bloodparticles =
                    addSpray(root, "Blood", effects::spray(palette::blood, 0, 4));
                hazard.myAudioSource = addWorldSound(root);
                hazard.impactsound = sounds::chainsawCut();
            }};
}

Template tripwire() {
    return {"Tripwire", [](Object& root) { addGate(root).add<AlertScript>(); }};
}

Template checkpoint() {
    return {"Checkpoint", [](Object& root) { addGate(root).add<PopUpPoints>(); }};
}

Template water() {
    return {"Water", [basin = baked("Trough", trough(), Surface::masonry)](Object& root) {
                basin.standIn(root);
                // troughWater holds two things: x and z are the size of the surface, y is its
                // level.
                Object& surface = root.addChild("Surface", axis::up * troughWater.y);
                addWaterSurface(surface, {troughWater.x, troughWater.z}, 1);

                AudioSource& trickle = addWorldSound(surface, sounds::flowingWater());
                trickle.loop = true;
                trickle.volume = 0.4f;
                trickle.maxDistance = 15;
            }};
}

}  // namespace content::props
