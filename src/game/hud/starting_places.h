#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace engine {
class Widget;
}

namespace game {

/// Where the sliding parts of a panel stand before they move, so that each showing starts from
/// there again, however far the last one got.
class StartingPlaces {
public:
    /// Forgets what it held, and notes where each of `parts` stands now. Null parts are passed
    /// over.
    void note(std::initializer_list<engine::Ref<engine::Widget>> parts);
    /// Puts each noted part that still exists back where it stood.
    void restore() const;

private:
    std::vector<std::pair<engine::Ref<engine::Widget>, engine::Vec2>> places_;
};

}  // namespace game
