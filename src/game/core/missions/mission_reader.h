#pragma once

#include <deque>

#include "game/core/json/vx_map.h"
#include "game/core/missions/mission.h"
#include "game/core/singleton.h"
#include "game/economy/ads/ads_parser.h"

namespace game {

/// Owns the records of the missions file for the whole run. Numbers count from 1, and a lookup of
/// something that does not exist gives null.
class MissionReader : public Singleton<MissionReader> {
public:
    VxMap allMissions;                 ///< The text read last.
    std::deque<Mission> missionsList;  ///< Only grows, so pointers into it stay good.
    Mission* currentMission = nullptr;
    Stage* currentStage = nullptr;
    AdsParser adsParser;

    /// Appends the missions of `text`; one that is not a JSON object has none.
    void ReadFromResources(std::string_view text);
    void ReadAdsData();

    Mission* getMissionWithIndex(int number);
    Stage* getStageWithMissionandStageId(int mission, int stage);

    /// These two choose the first when none is current.
    Mission* getCurrentMission();
    Stage* getCurrentStage();
    /// These two ignore a number that does not exist.
    void setCurrentMission(int number);
    void setCurrentStage(int number);
    /// A stage of the current mission; the first for a number beyond the last.
    Stage* getStageWithId(int number);
};

}  // namespace game
