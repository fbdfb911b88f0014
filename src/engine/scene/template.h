#pragma once

#include <functional>
#include <string>

#include "engine/math/rotation.h"

namespace engine {

class Object;

/// A recipe for a tree of objects. `build` fills a root that carries the template's name; no
/// component is told that it exists until the whole tree stands and its fields are wired.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a copy. An empty template is an `Error`.
Object& spawn(const Template& recipe);
Object& spawn(const Template& recipe, Vec3 position, Quat rotation = {});
/// Builds a copy as the last child of `parent`, with the local pose that the template gives it.
Object& spawn(const Template& recipe, Object& parent);

}  // namespace engine
