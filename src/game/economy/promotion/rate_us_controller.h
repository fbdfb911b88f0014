#pragma once

#include "game/core/persistent_manager.h"

namespace game {

/// Asks for a rating on the fourth call, and after that ever more rarely, until the game closes.
class RateUsController : public PersistentManager<RateUsController> {
public:
    static constexpr char windowResource[] = "RateUsScreen";

    int showAfter = 3;     ///< Calls that pass without a window.
    int triggerCount = 0;  ///< Calls since the last window.

    RateUsController()
        : PersistentManager(&GameController::rateUsController, CopyRemoval::atOnce) {}

    /// The window covers `parent`.
    void showWindow(engine::Object& parent);
};

}  // namespace game
