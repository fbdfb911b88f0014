#pragma once

#include "engine/scene/signal.h"

namespace engine {

/// Lets a screen's widget hear the back key. One press goes to one taker: the topmost of these and
/// of the uncovered controls that are bound to the key. Without a listener it swallows the press.
class BackKey final : public Component {
public:
    Signal<> pressed;
};

}  // namespace engine
