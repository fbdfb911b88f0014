/*
 * Logs a milestone whose stored state is the confirmed one and otherwise does nothing: it stores
 * no state itself, and `tenthLevel`, for example, is looked up as "achUnlocked_2".
 */
#include "game/economy/goals/leader_board_controller.h"

#include "engine/platform/log.h"
#include "engine/platform/preferences.h"

namespace game {

using namespace engine;

void LeaderBoardController::unlockAchievement(Milestone no) const {
    constexpr int confirmed = 2;
    if (preferences().getInt(fmt::format("achUnlocked_{}", static_cast<int>(no))) == confirmed) {
        logInfo("Play Services :: Achievement Unlocked");
    }
}

}  // namespace game
