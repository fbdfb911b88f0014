/*
 * Assembles the test ground from its yard, sounds, patrol, props, player, crates and runner. The
 * yard is built first because the props are set down on its terrain. The spawn point is then
 * shared by the welcome trigger and the player's rig, and the patrol is made before the panel
 * whose button knocks it down.
 */
#include "content/scenes/test_level/test_level.h"

#include "content/models/effects/effects.h"
#include "content/places/place.h"
#include "content/scenes/test_level/test_level_kit.h"
#include "content/scenes/test_level/test_level_panel.h"
#include "content/scenes/test_level/test_level_patrol.h"
#include "content/scenes/test_level/test_level_physics.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/cameras.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/tags.h"

namespace content {

using namespace engine;

namespace {

Object& addCamera(Scene& scene) {
    return addMainCamera(scene.create("Camera", {-3, 2.6f, -11}, euler(3, 10, 0))).object();
}

AudioSource& addAmbience(Object& object, AudioClip clip) {
    auto& source = object.add<AudioSource>();
    source.clip = std::move(clip);
    // The source starts by itself when enabled, so nobody has to call play.
    source.loop = source.playOnEnable = true;
    return source;
}

void addWindAndFire(Scene& scene) {
    constexpr Vec3 wreck{12.5f, 1, -7};
    addAmbience(scene.create("Wind"), sounds::wind());
    Object& fire = effects::addFire(scene.create("BurningWreck", wreck), 1);
    // The burning is heard from the wreck, while the wind keeps the default setting and has no
    // such place.
    addAmbience(fire, sounds::burning()).spatial = true;
}

}  // namespace

void buildTestLevel(Scene& scene) {
    buildPlace("test_yard");
    Object& start = scene.create("SpawnPoint", {0, 0, -8});
    start.tag = game::tag::spawnPoint;
    addWindAndFire(scene);
    Object& patrol = addPatrol(scene, {{-7, 0, 6}, {-6, 0, 0}, {-1, 0, -3}, {3, 0, -2}});
    Object& panel = scene.create("TestPanel");
    addTestPanel(panel, patrol);
    addTestProps(scene, start);
    addTestPlayer(scene, panel, addCamera(scene), start);
    addTumblingCrates(scene, {4.5f, 0, 0.5f});
    // The posts lie on opposite sides of the free-standing wall. A straight line between them
    // would cross z = 4 at about x = -0.46, inside the wall's span from -3 to 3, so the runner has
    // to find a way round.
    addRunner(scene, {{-12, -2, -12}, {12, 6, 12}}, {0, 0, 1}, {-1, 0, 7.5f});
}

}  // namespace content
