/*
 * Builds clip names from enum values and sorts movement input into nine directions.
 */
#include "game/player/soldier/body_clips.h"

#include <fmt/core.h>

#include <array>

namespace game {

namespace {

// These three tables are indexed by enum value, so their order must follow MoveState,
// BlendAnimStateType and MotionDirection. A new enumerator needs its name at the same place.
constexpr std::array stateNames{"IDLE", "WALK", "RUN"};
constexpr std::array actionNames{"ATTACK", "RELOAD"};
constexpr std::array directionNames{"IDLE",  "FWD",  "FWD_LEFT",  "FWD_RIGHT", "LEFT",
                                    "RIGHT", "BACK", "BACK_LEFT", "BACK_RIGHT"};

const char* among(const auto& names, auto value) {
    // at throws std::out_of_range for a value that has no name.
    return names.at(static_cast<std::size_t>(value));
}

}  // namespace

MotionDirection directionOf(float sideways, float forward) {
    using enum MotionDirection;
    if (forward > 0) return sideways > 0 ? FWD_RIGHT : sideways < 0 ? FWD_LEFT : FWD;
    // Only the signs count: sideways 0.3 with forward -0.1 gives BACK_RIGHT.
    if (forward < 0) return sideways > 0 ? BACK_RIGHT : sideways < 0 ? BACK_LEFT : BACK;
    return sideways > 0 ? RIGHT : sideways < 0 ? LEFT : IDLE;
}

std::string clipName(MoveState state, MotionDirection direction) {
    return fmt::format("{}_{}", among(stateNames, state), among(directionNames, direction));
}

std::string clipName(MoveState state, Weapons::wSlotsType type, int id) {
    return fmt::format("{}_{}_{}", among(stateNames, state), nameOf(type), id);
}

std::string clipName(UpperAnimations::BlendAnimStateType action, Weapons::wSlotsType type, int id) {
    return fmt::format("{}_{}_{}", among(actionNames, action), nameOf(type), id);
}

}  // namespace game
