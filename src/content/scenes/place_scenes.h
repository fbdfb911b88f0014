#pragma once

#include <string>

namespace content {

/// Chooses the place that "DesertEnv" holds from its next load on. At first it is the market town.
void choosePlace(std::string place);

/// Defines "DesertEnv", and for each place a scene "place/NAME" that shows it alone.
void definePlaceScenes();

}  // namespace content
