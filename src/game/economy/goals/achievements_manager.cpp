/*
 * Builds achievements from parsed maps, loads their progress when the manager is created, and
 * steps them as reports arrive. A report goes through `updateAchievement`, which gathers the
 * models of that type and lets each take its step. Two timers feed the same path with reports of
 * play time.
 */
#include "game/economy/goals/achievements_manager.h"

#include <algorithm>

#include "game/core/json/vx_map.h"

namespace game {

using namespace engine;

AchievementModel::AchievementModel(const VxMap* map) {
    // A null map leaves the defaults in place, so the result is still a usable object.
    if (!map) {
        logInfo(
            "Achievements :: achievementModelDetail :: constructor : achievementModelDetail map is "
            "null");
        return;
    }
    read(*map);
    type = AchievementType{map->GetIntValueForKey("type", 1)};
}

void AchievementModel::updateAchievementModel(AchievementType reftype) {
    if (reftype != type) return;
    // A completed achievement takes no more steps, so repeated reports are harmless to it.
    if (isCompleted) return logInfo(" achievement id : {} already Completed", id);
    step();
}

std::string AchievementModel::keyPrefix() const {
    // Id 7 gives "AchievementModel7". Ids must be unique, or two achievements would share a
    // prefix, and must stay the same between releases for stored progress to be found.
    return fmt::format("AchievementModel{}", id);
}

void AchievementsManager::onFirstCreate() {
    for (AchievementModel& model : achievementModels) model.initializeModel();
}

void AchievementsManager::onStart() {
    // Both waits count from `onStart`, 1,200 and 1,800 seconds, and no elapsed time is stored
    // here.
    callAfter("played20Minutes", 20 * 60,
              [this] { updateAchievement(AchievementType::played20Minutes); });
    callAfter("played30Minutes", 30 * 60,
              [this] { updateAchievement(AchievementType::fifthLevelOr30Minutes); });
}

void AchievementsManager::updateAchievement(AchievementType mtype) {
    const std::vector<AchievementModel*> models = getAllModelsWithType(mtype);
    if (models.empty()) logInfo("VX :: no achievement found with type {}", static_cast<int>(mtype));
    for (AchievementModel* model : models) model->updateAchievementModel(mtype);
}

AchievementModel* AchievementsManager::getModelWithType(AchievementType mType) {
    const std::vector<AchievementModel*> models = getAllModelsWithType(mType);
    return models.empty() ? nullptr : models.front();
}

AchievementModel* AchievementsManager::getModelWithId(int mId) {
    const auto model = std::ranges::find(achievementModels, mId, &AchievementModel::id);
    return model == achievementModels.end() ? nullptr : &*model;
}

std::vector<AchievementModel*> AchievementsManager::getAllModelsWithType(AchievementType mType) {
    // Holds pointers into `achievementModels`, so they are valid only until that list is replaced
    // or resized.
    std::vector<AchievementModel*> models;
    for (AchievementModel& model : achievementModels) {
        if (model.type == mType) models.push_back(&model);
    }
    return models;
}

}  // namespace game
