#pragma once

namespace engine {
class Object;
}

namespace content {

/// The root of both rigs is at the soldier's eye, this many metres over the ground.
inline constexpr float soldierRigHeight = 1.7f;

/// The weapon-slot soldier, who runs where he likes. Both return the camera's object.
engine::Object& buildSoldierRig(engine::Object& root);
/// The same soldier, who moves only from cover to cover.
engine::Object& buildCoverRig(engine::Object& root);

}  // namespace content
