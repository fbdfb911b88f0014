#pragma once

#include <array>
#include <cstdint>

#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// The light and air of a place at one hour. The defaults are a clear desert morning.
/// A surface shows its colour times the sum of fill and sun.
struct Atmosphere {
    float sunElevation = 32;  ///< Degrees above the horizon.
    float sunHeading = 125;   ///< Degrees to the right of +z at which the sun stands.
    Color sunColor = rgb(0xffd978);
    float sunIntensity = 0.58f;

    Color skyFill = rgb(0x8d93c4);     ///< Light from above, and so the colour of shadows.
    Color groundFill = rgb(0xb09f9c);  ///< Light thrown back from below.

    Color zenith = rgb(0x3f83cf);
    Color horizon = rgb(0xf0dfc4);  ///< Of the haze too, so that the land fades into the sky.
    float hazeStart = 25;           ///< Metres of clear air.
    float hazeDistance = 320;       ///< Metres beyond that at which half of a colour is haze.

    float cloudCover = 0.5f;  ///< 0..1.
    Color cloudColor = rgb(0xfffaf0);

    /// The ground (x, z) that has sun shadows and lightmaps. The smaller, the sharper its shadows.
    Rect litArea{{-110, -110}, {110, 110}};

    /// The unit vector that points at the sun.
    Vec3 toSun() const;
};

/// Gives the scene its atmosphere. Of several, the one enabled last holds; with none, the scene is
/// drawn with the defaults.
class Environment : public Component, public Atmosphere {
public:
    static constexpr int lightmapColumns = 4;
    static constexpr int lightmapRows = 2;
    using Lightmaps = std::array<TexturePtr, lightmapColumns * lightmapRows>;

    /// Pictures of `litArea` from above that multiply the vertex colours of static scenery. They
    /// lie like a map with +z at the top, row after row from the top left; null ones do nothing.
    Lightmaps lightmaps;

    /// The one that holds, or null.
    static Environment* current();

    void onEnable() override;

private:
    std::uint64_t turn_ = 0;  ///< Higher for one enabled later.
};

}  // namespace engine
