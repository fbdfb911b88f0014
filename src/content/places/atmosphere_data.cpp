/*
 * Turns a data node into an `Atmosphere` by starting from the defaults and overwriting just the
 * fields that the node has. The field names are checked first; then two small lambdas read the
 * numbers, each with its own range, and the colours.
 */
#include "content/places/atmosphere_data.h"

namespace content {

using namespace engine;

Atmosphere readAtmosphere(const DataNode& data) {
    Atmosphere air;
    if (!data.exists()) return air;
    // A new field must be listed here as well as read below, or data that uses it is not allowed.
    data.allowOnly({"sunElevation", "sunHeading", "sunColor", "sunIntensity", "skyFill",
                    "groundFill", "zenith", "horizon", "hazeStart", "hazeDistance", "cloudCover",
                    "cloudColor"});
    const auto number = [&](std::string_view field, float& value, float lowest, float highest) {
        if (data.has(field)) value = data[field].numberIn(lowest, highest);
    };
    const auto color = [&](std::string_view field, Color& value) {
        if (data.has(field)) value = data[field].color();
    };
    number("sunElevation", air.sunElevation, 1, 90);
    number("sunHeading", air.sunHeading, -360, 360);
    number("sunIntensity", air.sunIntensity, 0, 4);
    number("hazeStart", air.hazeStart, 0, 1000);
    number("hazeDistance", air.hazeDistance, 1, 10000);
    number("cloudCover", air.cloudCover, 0, 1);
    color("sunColor", air.sunColor);
    color("skyFill", air.skyFill);
    color("groundFill", air.groundFill);
    color("zenith", air.zenith);
    color("horizon", air.horizon);
    color("cloudColor", air.cloudColor);
    return air;
}

}  // namespace content
