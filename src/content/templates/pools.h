#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The pool of bullets and hit effects, and the rules for which layers collide. Every scene in
/// which shots are fired needs it.
void addObjectPool(engine::Scene& scene);

}  // namespace content
