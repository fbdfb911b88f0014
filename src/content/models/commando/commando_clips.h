#pragma once

#include "engine/anim/clip_mixer.h"

/// The clips of the player's own figure, in two halves that play together. The loops of both have
/// the same lengths.
namespace content::commando {

/// The ways in which he holds a weapon.
enum class Hold { knife, pistol, rifle, sniperRifle, grenade, launcher };

struct LegClips {
    static constexpr int headings = 8;

    engine::ClipPtr idle;
    engine::ClipPtr crouch;
    std::vector<engine::ClipPtr> runs;  ///< From straight ahead, clockwise.
};

struct ArmClips {
    engine::ClipPtr idle;
    engine::ClipPtr run;
    engine::ClipPtr attack;
    engine::ClipBlend attackBlend;  ///< Recoil adds to the loop; a blow or a throw replaces it.
    engine::ClipPtr reload;
};

const LegClips& legClips();
const ArmClips& armClips(Hold hold);

}  // namespace content::commando
