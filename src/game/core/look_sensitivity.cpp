/*
 * Shifts the stored look sensitivity by its lowest value to fit a slider from 0 to 1, and makes
 * the scene's look controls read the stored value again.
 */
#include "game/core/look_sensitivity.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/core/constants.h"

namespace game {

using namespace engine;

namespace {
constexpr float lowestSensitivity = 0.5f;
constexpr float highestSensitivity = 1.5f;
}  // namespace

float limitedSensitivity(float factor) {
    return std::clamp(factor, lowestSensitivity, highestSensitivity);
}

float sensitivityOnSlider() {
    return Constants::getSensitivity() - lowestSensitivity;
}

void storeSensitivityFromSlider(float value) {
    // A slider at 0.25 passes 0.75 on to be stored.
    Constants::setSensitivity(value + lowestSensitivity);
}

void applyStoredSensitivity() {
    for (auto* look : scene().findAll<SensitivityFollower>(Search::all)) {
        look->setSettingsSensitivity();
    }
}

}  // namespace game
