/*
 * Copies the advertising ids in the missions file's "Ads" map into the placement fields, each read
 * under the field's own name.
 */
#include "game/economy/ads/ads_parser.h"

#include "engine/platform/log.h"
#include "game/core/missions/record_reader.h"

namespace game {

void AdsParser::SetInitials(const VxMap* ads) {
    // A null map is only logged, so each field keeps what it held, such as 1 for `GameOver` in a
    // fresh object.
    if (!ads) return engine::logWarning("ads :: constructor : ads map is null");
    constexpr int none = -1;
    const RecordReader reader(*ads);
    reader.read("MainMenu", MainMenu, none);
    reader.read("Exit", Exit, none);
    reader.read("LevelSelection", LevelSelection, none);
    reader.read("MissionSelection", MissionSelection, none);
    reader.read("StoreSelection", StoreSelection, none);
    reader.read("LoadingGamePlay", LoadingGamePlay, none);
    reader.read("Pause", Pause, none);
    reader.read("GameOver", GameOver, none);
    reader.read("LevelClear", LevelClear, none);
    reader.read("Replay", Replay, none);
    reader.read("Next", Next, none);
    reader.read("Home", Home, none);
}

}  // namespace game
