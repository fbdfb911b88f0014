/*
 * Assembles a level's air strike: an inactive strike object whose BombingRun holds one template
 * for a flight of three jets and one for a bomb. The ammunition manager, which sits beside the
 * returned controller, is given that object. A spawned flight moves by itself, since its root
 * carries Flypast and the jets are its children.
 */
#include "content/templates/machines/air_strike.h"

#include "content/models/machines/machine_models.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/templates/sound_source.h"
#include "content/templates/weapons/ordnance.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"
#include "game/weapons/air_strike_controller.h"
#include "game/weapons/bombing_run.h"
#include "game/weapons/weapon_ammo_manager_cs.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

/// Carries its object straight on at a jet's speed.
class Flypast final : public Component {
public:
    void onFrame() override {
        // Scaled by the frame's time, so the speed does not depend on the frame rate.
        object().translate(axis::forward * BombingRun::jetSpeed * deltaTime());
    }
};

void addSound(Object& root, AudioClip clip, float volume) {
    AudioSource& source = addSoundSource(root);
    source.clip = std::move(clip);
    source.volume = volume;
    source.playOnEnable = true;
}

void buildFlight(Object& root) {
    constexpr Vec3 wingman{13, 1, -15};
    // The leader flies at the origin, one wingman at (13, 1, -15) and the other, with x mirrored,
    // at (-13, 1, -15).
    for (Vec3 place : {Vec3{}, wingman, wingman * Vec3{-1, 1, 1}}) {
        machines::addJetModel(root.addChild("Jet", place));
    }
    root.add<Flypast>();
    addSound(root, sounds::jetFlyBy(), 1);
}

void buildBomb(Object& root) {
    root.add<MeshRenderer>(machines::aerialBomb());
    root.add<AerialBomb>().explosion = explosionEffect(7);
    addSound(root, sounds::bombWhistle(), 0.15f);
}

}  // namespace

AirStrikeController& addAirStrike(Object& level) {
    Object& support = level.addChild("AirSupport");
    Object& strike = support.addChild("Strike");
    // Inactive before it gets its BombingRun, whose templates are set just below.
    strike.setActive(false);
    BombingRun& run = strike.add<BombingRun>();
    run.flight = {"Jets", buildFlight};
    run.bomb = {"Bomb", buildBomb};
    support.add<WeaponAmmoManagerCS>().poison = strike;
    return support.add<AirStrikeController>();
}

}  // namespace content
