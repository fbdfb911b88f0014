#pragma once

/// The names under which content defines the scenes, and by which the rules open them.
namespace game::sceneName {

inline constexpr char splash[] = "Splash";
inline constexpr char mainMenuNew[] = "MainMenuNew";  ///< The menus; scene number 1.
inline constexpr char updater[] = "Updater";
inline constexpr char gamePlayFPSMain[] = "GamePlayFPSMain";  ///< Every level of the campaign.
inline constexpr char desertEnv[] = "DesertEnv";              ///< The scenery, added to a level.
inline constexpr char testLevel[] = "testlevel";
inline constexpr char demoMenu[] = "DemoMenu";  ///< Opens the test level with a player in it.

inline constexpr char mainMenu[] = "MainMenu";  ///< This and the rest are the older screens.
inline constexpr char missionSelection[] = "MissionSelection";
inline constexpr char levelSelection[] = "LevelSelection";
inline constexpr char store[] = "Store";
inline constexpr char gamePlay[] = "GamePlay";
inline constexpr char navyGamePlay[] = "NavyGamePlay";
inline constexpr char gamePlayLoader[] = "GamePlayLoader";
inline constexpr char navyLoader[] = "NavyLoader";
inline constexpr char plainSplash[] = "PlainSplash";
inline constexpr char workbench[] = "Workbench";

}  // namespace game::sceneName
