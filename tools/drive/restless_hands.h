#pragma once

#include <set>

#include "engine/input/input_event.h"
#include "engine/math/random.h"

namespace drive {

/// Posts what a restless player does in a fight: holds keys, swings the mouse, drags fingers and
/// turns to another window.
class RestlessHands {
public:
    explicit RestlessHands(engine::Random& random) : random_(random) {}

    void fidget();
    /// Lifts every key and finger.
    void letGo();

private:
    void toggle(engine::Key key);
    void moveFinger(int id);

    engine::Random& random_;
    std::set<engine::Key> heldKeys_;
    std::set<int> fingers_;
};

}  // namespace drive
