/*
 * Makes the effects that appear where a shot or a blow lands, and hands them to the firer by kind
 * of surface. One builder serves them all: it combines a look, an optional bullet hole and a list
 * of sounds into a template. The choice of sound and pitch is left until an effect is spawned, so
 * repeated hits on one wall differ.
 */
#include "content/templates/weapons/impacts.h"

#include "content/models/effects/effects.h"
#include "content/models/effects/particles.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/sound_source.h"
#include "game/core/takes.h"
#include "game/weapons/raycastfire.h"

namespace content {

using namespace engine;
using effects::Mark;

namespace {

constexpr float puffLifetime = 1.5f;  // Seconds.

// The lambda captures by value, because the template outlives this call and its arguments.
Template impact(effects::Surface look, Mark mark, std::vector<AudioClip> takes) {
    return {"Impact", [=](Object& root) {
                effects::addImpact(root, look, mark);
                auto& sound = addSoundSource(root);
                sound.clip = cosmeticChance().pick(takes);
                sound.pitch = game::variedPitch(0.9f, 0.2f);
                sound.minDistance = 10;
                sound.spatial = sound.playOnEnable = true;
                const bool marked = mark == Mark::hole;
                // An effect with a hole stays for the longest lifetime that a hole can have, so
                // the mark is not cut short; any other goes after 1.5 seconds.
                destroy(root, marked ? effects::bulletHole({}).lifetime.high : puffLifetime);
            }};
}

}  // namespace

Template sparkImpact() {
    return impact(effects::Surface::metal, Mark::none, sounds::ricochets());
}

void setImpacts(game::raycastfire& firer) {
    using Look = effects::Surface;
    using Sound = sounds::Surface;
    // Leaves a hole unless told otherwise: sand, water and flesh pass `Mark::none`.
    const auto bullet = [](Look look, Sound sound, Mark mark = Mark::hole) {
        return impact(look, mark, sounds::bulletImpacts(sound));
    };
    firer.impactnormal = bullet(Look::sand, Sound::dirt, Mark::none);
    // Shares the template made for plain ground, which already leaves no mark.
    firer.impactnodecal = firer.impactnormal;
    firer.impactconcrete = bullet(Look::stone, Sound::concrete);
    firer.impactwood = bullet(Look::wood, Sound::wood);
    firer.impactmetal = bullet(Look::metal, Sound::metal);
    firer.impactglass = bullet(Look::glass, Sound::glass);
    firer.impactwater = bullet(Look::water, Sound::water, Mark::none);
    firer.impactblood = bullet(Look::flesh, Sound::flesh, Mark::none);
    firer.impactmelee = impact(Look::stone, Mark::none, {sounds::meleeHit()});
}

}  // namespace content
