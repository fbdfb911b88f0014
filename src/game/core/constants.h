#pragma once

#include <string>

namespace game {

/// The player's stored settings, and the few values that the whole game shares.
class Constants {
public:
    Constants() = delete;

    static constexpr int DAILY_BONUS_NOTIFICATION_ID = 2;
    static constexpr int DAILY_SPIN_NOTIFICATION_ID = 3;
    static constexpr int ACHIEVEMENTS_NOTIFICATION_ID = 4;
    static constexpr int DAILYTASK_NOTIFICATION_ID = 5;
    static constexpr int QUARTER_NOTIFICATION_ID = 9;
    static constexpr int ALLTIME_NOTIFICATION_ID = 10;

    static constexpr char GAME_NAME[] = "Dustline";

    /// The links come from data/addresses.json, and are empty unless set there.
    static std::string RATE_US_LINK();
    static std::string MORE_GAMES_LINK();
    static std::string HOT_GAME_LINK1();
    static std::string HOT_GAME_LINK2();
    static std::string HOT_GAME_LINK3();

    static bool isSoundOn();
    static bool isMusicOn();
    /// For both, 0 is on and anything else is off.
    static void setSound(int value);
    static void setMusic(int value);

    /// A factor on the speed of the look; 1 by default.
    static float getSensitivity();
    static void setSensitivity(float value);

    static bool isTutorialCompleted();
    static void setTutorialComplete();
    /// The step to show next, from 1.
    static int GetCurrentTutorialStep();
    static void SetCurrentTutorialStep(int step);
};

}  // namespace game
