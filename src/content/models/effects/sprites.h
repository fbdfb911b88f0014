#pragma once

#include "engine/math/rect.h"
#include "engine/render/material.h"

/// The pictures that particles and trails are made of. They share one texture, so that a fire
/// fight costs few draw calls.
namespace content::effects {

enum class Sprite {
    glow,    ///< A soft dot.
    puff,    ///< A billow of smoke.
    flame,   ///< The same, white-hot at its heart.
    star,    ///< A flash.
    ring,    ///< A shock wave or a ripple.
    chip,    ///< A splinter.
    hole,    ///< A bullet hole.
    scorch,  ///< A burnt patch.
    drop,    ///< A hard dot.
};

engine::Rect regionOf(Sprite sprite);

/// For what takes the scene's light: smoke, dust, marks.
engine::Material matter();
/// For what gives light of its own. It covers what is behind it: added light is lost on sand.
engine::Material radiance();

}  // namespace content::effects
