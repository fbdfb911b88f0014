#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/scene/shared.h"

namespace engine {

/// Short English sentences for the player, which wait here until the interface shows them.
class Notices {
public:
    /// One that is already waiting is not added again. A line break ends its title, if it has one.
    void post(std::string text);
    /// Removes the oldest.
    std::optional<std::string> take();

private:
    std::deque<std::string> waiting_;
};

inline Notices& notices() {
    return shared<Notices>();
}

}  // namespace engine
