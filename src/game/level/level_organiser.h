#pragma once

#include "engine/scene/signal.h"
#include "game/level/guns.h"
#include "game/level/location_waves_meta.h"

namespace game {

class AirStrikeController;
class AllGameControllers;

/// One level's settings and locations, and the spawner of its waves. Waves follow kills, not time.
class LevelOrganiser : public engine::Component {
public:
    bool isIntroNeeded = false;
    int controllerId = 0;  ///< The player's rig.
    bool isControllerMoveable = true;
    float levelTime = 300;                              ///< Seconds.
    std::string levelDescription = "Kill the lion !!";  ///< When no table has a briefing.
    engine::Ref<AirStrikeController> airStrikeController;
    LocationWavesMeta locationWavesMeta;
    std::vector<int> initialMissilesCount = std::vector<int>(5);  ///< By rig.
    Guns gun;
    std::vector<engine::Ref<engine::Object>> chunksToDisable;
    std::vector<engine::Ref<engine::Object>> chunksToEnable;
    engine::Ref<engine::Object> IntroScene;
    std::vector<engine::Ref<engine::Object>> playerSpawningPoints;
    std::vector<engine::Ref<engine::Object>> controllerPositions;  ///< By rig.

    /// Raised with its number, from 1, when a location becomes the current one.
    engine::Signal<int> locationEntered;

    /// The first waves, the rigs' missiles and the level's scenery.
    void InitEnemies();
    /// Starts the next wave of each kind whose kill count has reached that wave's threshold.
    void ManageAndGenerateWaves();
    void UpdateCurrentLocation();
    /// Puts the level's rig at the current location's start.
    void SetPlayerPosition();
    /// Puts `t` at one of `playerSpawningPoints`, and each rig at its own position.
    void setRandomPlayerPosition(engine::Object& t);
    std::string getRandomfailedString() const;

    void onCreate() override;
    void onStart() override;

private:
    engine::Routine generateSoldierEnemiesWithNewWaves(EnemyLevelMeta* kind);
    engine::Routine generateTanksNew(EnemyLevelMeta* kind);
    engine::Routine generateHeliWithNewWaves(EnemyLevelMeta* kind);

    std::vector<std::string> levelFailedStrings;
    engine::Ref<AllGameControllers> allController;
    SingleLocationWaveMeta* currentLocationMeta = nullptr;  ///< Into `locationWavesMeta`.
};

}  // namespace game
