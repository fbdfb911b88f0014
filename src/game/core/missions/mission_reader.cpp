/*
 * Decodes the missions text, appends its missions to the list and answers lookups by number. The
 * current mission and stage are pointers into that list, chosen on first request if none is set.
 * Set the mission before the stage, since a stage number is looked up in the current mission.
 */
#include "game/core/missions/mission_reader.h"

#include "game/core/json/json_serializer.h"
#include "game/core/numbered.h"

namespace game {

using namespace engine;

void MissionReader::ReadFromResources(std::string_view text) {
    allMissions = VxMap(Utils::JsonSerializer::Decode(text));
    // A second text adds to the first: after 3 missions, its own first one gets number 4.
    for (Mission& mission : readMissions(allMissions)) missionsList.push_back(std::move(mission));
    ReadAdsData();
}

void MissionReader::ReadAdsData() {
    const VxMap* ads = allMissions["Ads"];
    if (!ads) return;
    logInfo(" Ads MAp {}", ads->GetIntValueForKey("Home", -1));
    adsParser.SetInitials(ads);
}

Mission* MissionReader::getMissionWithIndex(int number) {
    return numbered(missionsList, number);
}

Stage* MissionReader::getStageWithMissionandStageId(int mission, int stage) {
    Mission* found = getMissionWithIndex(mission);
    return found ? numbered(found->stages, stage) : nullptr;
}

Mission* MissionReader::getCurrentMission() {
    if (!currentMission) setCurrentMission(1);
    return currentMission;
}

Stage* MissionReader::getCurrentStage() {
    if (!currentStage) setCurrentStage(1);
    return currentStage;
}

void MissionReader::setCurrentMission(int number) {
    logInfo("setCurrentMission {}", number);
    // Leaves currentStage untouched; setCurrentStage has to follow to move it into this mission.
    if (Mission* mission = getMissionWithIndex(number)) currentMission = mission;
}

void MissionReader::setCurrentStage(int number) {
    Mission* mission = getCurrentMission();
    if (Stage* stage = mission ? numbered(mission->stages, number) : nullptr) currentStage = stage;
}

Stage* MissionReader::getStageWithId(int number) {
    Mission* mission = getCurrentMission();
    if (!mission) return nullptr;
    // With 5 stages, 6 gives the first stage, while 0 gives null.
    return numbered(mission->stages, number > std::ssize(mission->stages) ? 1 : number);
}

}  // namespace game
