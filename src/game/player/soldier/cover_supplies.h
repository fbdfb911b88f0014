#pragma once

#include "engine/scene/component.h"

namespace game {

/// A soldier in cover cannot go and fetch ammunition, so the level's first gun is handed a
/// magazine whenever it has none to spare.
class CoverSupplies : public engine::Component {
public:
    float interval = 8;  ///< Seconds.

    void onStart() override { callEvery("resupply", interval, interval, &CoverSupplies::resupply); }

private:
    void resupply();
};

}  // namespace game
