#pragma once

namespace engine {

/// Marks a component that carries its object about. The colliders at and below that object are
/// never taken for scenery, even before their first move.
class Mover {
protected:
    ~Mover() = default;
};

}  // namespace engine
