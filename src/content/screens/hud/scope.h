#pragma once

namespace engine {
class Object;
}

namespace content {

/// A rifle scope's round view with its hairs, and darkness over the rest of `layout`.
engine::Object& addScope(engine::Object& layout);

}  // namespace content
