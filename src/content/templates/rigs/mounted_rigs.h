#pragma once

namespace engine {
class Object;
}

// Each makes `root`, which stands at the weapon's pivot, a manned weapon, and returns the object
// that carries its camera.
namespace content {

engine::Object& buildHeavyGunRig(engine::Object& root);
engine::Object& buildMissilePostRig(engine::Object& root);
/// These two ride the level's path. The helicopter's door is on its right.
engine::Object& buildTruckRig(engine::Object& root);
engine::Object& buildHelicopterRig(engine::Object& root);

}  // namespace content
