#pragma once

namespace engine {
class Object;
}

namespace content {

/// Makes `root`, which stands at the soles, the first-person body with its weapons. Returns the
/// object that carries its cameras.
engine::Object& buildKitRig(engine::Object& root);

}  // namespace content
