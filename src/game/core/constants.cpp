/*
 * Puts static functions over two shared stores: links come from the loaded addresses, and the
 * player's settings go to and from the preferences under the keys below. Nothing is cached here,
 * so a getter sees the latest value that was set.
 */
#include "game/core/constants.h"

#include "engine/platform/preferences.h"
#include "game/core/addresses.h"

namespace game {

using namespace engine;

namespace {

// These keys name values already stored on players' devices; renaming one leaves the old value
// behind unread.
constexpr char soundKey[] = "sound";
constexpr char musicKey[] = "music";
constexpr char sensitivityKey[] = "sensitivity";
constexpr char tutorialCompletedKey[] = "tutorialCompleted";
constexpr char tutorialStepKey[] = "tutorialStep";

}  // namespace

std::string Constants::RATE_US_LINK() {
    return addresses().rateUs;
}
std::string Constants::MORE_GAMES_LINK() {
    return addresses().moreGames;
}
std::string Constants::HOT_GAME_LINK1() {
    return addresses().hotGame1;
}
std::string Constants::HOT_GAME_LINK2() {
    return addresses().hotGame2;
}
std::string Constants::HOT_GAME_LINK3() {
    return addresses().hotGame3;
}

bool Constants::isSoundOn() {
    return preferences().getInt(soundKey) == 0;
}
bool Constants::isMusicOn() {
    return preferences().getInt(musicKey) == 0;
}
void Constants::setSound(int value) {
    preferences().setInt(soundKey, value);
}
void Constants::setMusic(int value) {
    preferences().setInt(musicKey, value);
}

float Constants::getSensitivity() {
    const float stored = preferences().getFloat(sensitivityKey, 1);
    // A stored 0.05 or 12 reads as 1. So does a NaN, because it fails both comparisons.
    return stored >= 0.1f && stored <= 10 ? stored : 1;  // Anything else could not be aimed with.
}
// The range is checked on reading, not here, so a value outside it is stored but comes back as 1.
void Constants::setSensitivity(float value) {
    preferences().setFloat(sensitivityKey, value);
}

bool Constants::isTutorialCompleted() {
    return preferences().getInt(tutorialCompletedKey) != 0;
}
// Leaves the stored step alone; completion and step are separate settings.
void Constants::setTutorialComplete() {
    preferences().setInt(tutorialCompletedKey, 1);
}
int Constants::GetCurrentTutorialStep() {
    return preferences().getInt(tutorialStepKey, 1);
}
void Constants::SetCurrentTutorialStep(int step) {
    preferences().setInt(tutorialStepKey, step);
}

}  // namespace game
