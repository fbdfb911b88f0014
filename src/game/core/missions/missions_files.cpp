/*
 * Reads each missions text from the data folder at every call and keeps no copy here.
 */
#include "game/core/missions/missions_files.h"

#include "engine/platform/data_folder.h"

namespace game {

std::string shippedMissionsText() {
    return engine::dataFolder().read("MissionsMeta/Missions.json");
}

std::string referenceMissionsText() {
    return engine::dataFolder().read("MissionsMeta/MissionsDownloaded.json");
}

}  // namespace game
