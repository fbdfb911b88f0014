/*
 * Counts a goal's steps and keeps its progress, completion and claim both in the fields and in the
 * preferences. Setters change the two together, while the getters overwrite the field with the
 * stored value. `load` has to run before the first `step`, which counts on from the field and
 * would otherwise store a count that starts again from 0.
 */
#include "game/economy/goals/goal.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "game/core/json/vx_map.h"
#include "game/core/one_more.h"

namespace game {

using namespace engine;

namespace {

constexpr char progressKey[] = "progress";
constexpr char completedKey[] = "isCompleted";
constexpr char claimedKey[] = "isClaimed";

}  // namespace

void Goal::read(const VxMap& map) {
    name = map.GetStringValueForKey("name", "");
    details = map.GetStringValueForKey("details", "");
    totalSteps = map.GetIntValueForKey("totalSteps", 0);
}

void Goal::load() {
    getProgress();
    readCompleted();
    getIsClaimed();
}

int Goal::getProgress() {
    return currentStep = std::max(preferences().getInt(keyPrefix() + progressKey), 0);
}

bool Goal::readCompleted() {
    // Only a stored 1 counts as completed; the same holds for the claim below.
    return isCompleted = preferences().getInt(keyPrefix() + completedKey) == 1;
}

bool Goal::getIsClaimed() {
    return isClaimed = preferences().getInt(keyPrefix() + claimedKey) == 1;
}

void Goal::setProgress(int p) {
    currentStep = p;
    preferences().setInt(keyPrefix() + progressKey, p);
}

void Goal::markComplete() {
    isCompleted = true;
    preferences().setInt(keyPrefix() + completedKey, 1);
}

void Goal::setClaimed() {
    isClaimed = true;
    preferences().setInt(keyPrefix() + claimedKey, 1);
}

void Goal::step() {
    // The new count is stored before the comparison. With `totalSteps` 3, the step that makes the
    // count 3 completes the goal; later steps still count and mark it again.
    setProgress(oneMore(currentStep));
    if (currentStep >= totalSteps) markComplete();
}

bool Goal::claim() {
    if (!isClaimable()) return false;
    // The claim is marked and stored before the reward is granted, so a second call finds
    // `isClaimable` false and pays nothing.
    setClaimed();
    rewardType.grant();
    return true;
}

}  // namespace game
