#pragma once

#include <vector>

#include "game/core/numbered.h"
#include "game/level/level_organiser.h"

namespace game {

/// The levels of one mission. An entry is null for a level that the scene has not built.
class MissionOrganiser : public engine::Component {
public:
    std::vector<engine::Ref<LevelOrganiser>> levelsArray;
};

/// Leads from a mission and level number to the level's organiser.
class MissionManager : public engine::Component {
public:
    std::vector<engine::Ref<MissionOrganiser>> missionOrganisersArray;

    /// Both count from 1. Null if there is no such level.
    engine::Ref<LevelOrganiser> organiserOf(int mission, int level) const {
        const auto* organiser = numbered(missionOrganisersArray, mission);
        if (!organiser || !*organiser) return {};
        const auto* entry = numbered((*organiser)->levelsArray, level);
        return entry ? *entry : nullptr;
    }
};

}  // namespace game
