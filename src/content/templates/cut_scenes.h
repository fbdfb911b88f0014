#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {
class Object;
}

namespace content {

/// A camera's move: a curve through `eyes`, looking along a curve through `subjects`.
struct Shot {
    std::vector<engine::Vec3> eyes;
    std::vector<engine::Vec3> subjects;
};

/// An inactive intro: a long flight, a cut to a short close-up, and a fade. It answers "DoFade".
/// Its music begins as `parent` is activated.
engine::Object& addIntro(engine::Object& parent, const Shot& flight, const Shot& closeUp);

/// Gives a level's organiser its cut scene, in which a comrade moves up. The fight goes on
/// meanwhile, so it plays in an inset and leaves the player his view.
void addCutScene(engine::Object& organiser);

}  // namespace content
