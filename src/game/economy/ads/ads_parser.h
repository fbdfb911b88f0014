#pragma once

namespace game {

class VxMap;

/// For each placement, the id of the advertising service that it uses; -1 is none.
struct AdsParser {
    int MainMenu = -1;
    int LevelSelection = -1;
    int MissionSelection = -1;
    int StoreSelection = -1;
    int LoadingGamePlay = 0;
    int Pause = 0;
    int GameOver = 1;
    int LevelClear = 1;
    int Replay = 0;
    int Next = 0;
    int Exit = 0;
    int Home = 0;

    /// Takes the placements that the missions file's "Ads" names, and keeps the rest.
    void SetInitials(const VxMap* ads);
};

}  // namespace game
