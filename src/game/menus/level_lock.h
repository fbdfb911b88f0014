#pragma once

#include <algorithm>
#include <compare>

#include "game/core/game_controller.h"

namespace game {

/// One level of the campaign. They compare in the order in which they are played.
struct LevelId {
    int mission = 0;  ///< From 1.
    int level = 0;    ///< From 1; 0 stands for no level.

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the comparison with 0 for a pointer.
    auto operator<=>(const LevelId&) const = default;
};

/// The furthest level that is open.
inline LevelId frontier() {
    return {hub().getUnlockedMissions(), hub().getUnlockedLevels()};
}

/// The frontier, within the campaign: winning its last level stores nothing beyond it, and a
/// stored frontier beyond it reads as that level.
inline LevelId levelToPlayNext() {
    return std::min(frontier(), LevelId{GameController::totalMissions, hub().totalLevels});
}

inline LevelId selectedLevel() {
    return {hub().SelectedMission, hub().SelectedLevel};
}

inline void selectLevel(LevelId id) {
    hub().SelectedMission = id.mission;
    hub().SelectedLevel = id.level;
}

inline bool isLocked(LevelId id) {
    return id > frontier();
}

}  // namespace game
