#pragma once

#include "content/models/scenery/piece.h"

// The shapes of what can be blown up, broken or used. Each stands on y = 0 and faces +z.
namespace content::props {

/// A yellow diamond edged in black, with a black flame on it, just proud of the plane z = 0.
engine::Shape hazardSign(float size);

inline constexpr float drumRadius = 0.33f;
inline constexpr float drumHeight = 1;
engine::Shape fuelDrum();
engine::Shape gasBottle();
/// What is left of a drum or a bottle of that radius.
engine::Shape burstShell(float radius);

/// Something to be destroyed, before and after.
struct ObjectiveModel {
    scenery::Piece intact;
    scenery::Piece wreck;
    engine::Vec3 heart;  ///< Where it blows up and then burns.
    engine::Vec3 beacon;
};
ObjectiveModel fuelStore();
ObjectiveModel radioMast();
ObjectiveModel ammunitionDump();

inline constexpr engine::Vec3 lanternPlace{0, 2.45f, 0.55f};
scenery::Piece lampPost();
/// These two are centred on the flame.
engine::Shape lanternCage();
engine::Shape lanternGlass();

inline constexpr engine::Vec3 doorSize{1.7f, 2.4f, 0.1f};
/// Four metres of wall with the doorway in its middle, and the rail that the leaf runs on.
scenery::Piece doorway();
engine::Shape doorLeaf();

inline constexpr float scaffoldHeight = 3.2f;
/// A railed platform behind the ladder, whose foot is at the origin.
scenery::Piece scaffold();

inline constexpr float sawRadius = 0.45f;
inline constexpr float sawBenchHeight = 0.5f;
scenery::Piece sawBench();
/// Centred, across the x axis.
engine::Shape sawBlade();

inline constexpr engine::Vec3 troughWater{3.2f, 0.42f, 1.6f};  ///< Its width, level and depth.
scenery::Piece trough();

/// An open boat, afloat at y = 0, with a post for a gun 1.7 m above that.
engine::Shape skiff();

}  // namespace content::props
