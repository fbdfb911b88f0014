#pragma once

#include <compare>

#include "game/core/game_controller.h"

namespace game {

/// One level of the campaign. They compare in the order in which they are played.
struct LevelId {
    int mission = 0;  ///< From 1.
    int level = 0;    ///< From 1; 0 stands for no level.

    auto operator<=>(const LevelId&) const = default;
};

/// The furthest level that is open.
inline LevelId frontier() {
    return {hub().getUnlockedMissions(), hub().getUnlockedLevels()};
}

inline bool isLocked(LevelId id) {
    return id > frontier();
}

}  // namespace game
