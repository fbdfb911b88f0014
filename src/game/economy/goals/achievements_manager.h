#pragma once

#include <vector>

#include "game/core/persistent_manager.h"
#include "game/economy/goals/goal.h"
#include "game/economy/goals/progress_reports.h"

namespace game {

/// A goal that lasts for the life of the profile.
class AchievementModel final : public Goal {
public:
    AchievementType type = AchievementType::markedAnimalKilled;

    AchievementModel() = default;
    explicit AchievementModel(const VxMap* map);

    void initializeModel() { load(); }
    bool isAchievementCompleted() { return readCompleted(); }
    /// One step, if it counts that type.
    void updateAchievementModel(AchievementType reftype);

private:
    std::string keyPrefix() const override;
};

/// Holds the achievements, and itself reports 20 and 30 minutes of play.
class AchievementsManager : public PersistentManager<AchievementsManager> {
public:
    std::vector<AchievementModel> achievementModels;

    AchievementsManager() : PersistentManager(&GameController::achievementManager) {}

    /// Only before it wakes: rows point into the list.
    void setModelFromJson(std::vector<AchievementModel> list) {
        achievementModels = std::move(list);
    }

    /// One step for every achievement of that type.
    void updateAchievement(AchievementType mtype);

    /// The first that matches, or null.
    AchievementModel* getModelWithType(AchievementType mType);
    AchievementModel* getModelWithId(int mId);
    std::vector<AchievementModel*> getAllModelsWithType(AchievementType mType);

    void onStart() override;

private:
    void onFirstCreate() override;
};

}  // namespace game
