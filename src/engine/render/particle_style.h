#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/scene/layer.h"

namespace engine {

/// Each particle draws its own value between the two.
struct Spread {
    float low = 0;
    float high = low;
};

/// How a particle's square lies in space.
enum class Facing {
    camera,
    motion,  ///< Drawn out along its velocity: sparks.
    flat,    ///< Across its emitter's z axis: marks on a wall, rings on the ground.
};

/// What a particle system emits, and how. Particles leave along the object's z axis.
struct ParticleStyle {
    Material material;
    Rect sprite{{0, 0}, {1, 1}};  ///< Its part of the material's texture.
    Facing facing = Facing::camera;

    int burst = 0;       ///< Particles at once, each time the system is played.
    float rate = 0;      ///< Particles a second, for as long as it plays.
    float duration = 0;  ///< Seconds for which it plays, unless it loops.
    bool loops = false;

    Spread lifetime{1};  ///< Seconds.
    Spread speed;        ///< Metres a second.
    float cone = 0;      ///< Degrees by which a particle may leave the axis, up to 180.
    float radius = 0;    ///< Metres round the object within which it is born.
    Vec3 acceleration;   ///< In world axes: gravity, lift, wind.
    float drag = 0;      ///< Its speed falls to a third in about 1 / `drag` seconds.

    Spread size{1};    ///< Metres across, at birth.
    float growth = 1;  ///< Times its size at death; most of the change comes early.
    float spin = 0;    ///< At most this many degrees a second, either way.
    float streak = 0;  ///< Seconds of travel that a `Facing::motion` particle covers.
    std::vector<Color> colors{Color{}};  ///< Spread evenly over its life.

    /// Particles move with the object, instead of being left behind in the world.
    bool attached = false;
    /// Particles that are not attached end on colliders of these layers, and tell of it.
    std::optional<LayerMask> collidesWith;
};

}  // namespace engine
