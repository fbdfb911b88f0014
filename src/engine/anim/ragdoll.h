#pragma once

namespace engine {

class Object;

/// Hands a figure from animation to physics: whatever animates the tree is disabled, and every
/// jointed body in it turns dynamic, with gravity and its collider on.
void goLimp(Object& figure);

}  // namespace engine
