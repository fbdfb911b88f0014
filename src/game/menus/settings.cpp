/*
 * Picks a resolution by index and hands it to the desktop platform, if that can resize; the
 * starting choice is windowed, and the volume is held to its range before use.
 */
#include "game/menus/settings.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/math/scalar.h"
#include "engine/platform/application.h"

namespace game {

using namespace engine;

void Settings::onStart() {
    SetResolution(startIndex, false);
    volume = clamp01(volume);
    audio().volume = volume;
}

void Settings::SetResolution(int index, bool fs) {
    // `at` throws for an index outside the list, before anything changes.
    currentResolution = resolutions.at(index);
    const auto& resize = application().desktop.setResolution;
    if (resize) resize(currentResolution.width, currentResolution.height, fs);
}

std::string Settings::GetResolutionInString(ScreenResolution input) {
    return fmt::format("{}x{}", input.width, input.height);
}

}  // namespace game
