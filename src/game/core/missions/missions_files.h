#pragma once

#include <string>

namespace game {

/// The text of data/MissionsMeta/Missions.json. A missing file is an `Error`, here and below.
std::string shippedMissionsText();

/// The text of data/MissionsMeta/MissionsDownloaded.json, which a download has to be newer than.
std::string referenceMissionsText();

}  // namespace game
