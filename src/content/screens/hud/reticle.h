#pragma once

namespace engine {
class Object;
}
namespace game {
class raycastfire;
}

namespace content {

/// The firer's cross-hair, which opens as wide as its shots stray, and a mark that flashes when one
/// strikes an enemy. Returns the cross-hair alone, for showing and hiding.
engine::Object& addReticle(engine::Object& layout, game::raycastfire& firer);

/// A cross-hair that stays as it is.
engine::Object& addPlainCrossHair(engine::Object& layout);

}  // namespace content
