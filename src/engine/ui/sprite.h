#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/color.h"

namespace engine {

class Texture;

enum class Corners {
    round,
    cut,      ///< All four at 45 degrees.
    slanted,  ///< Top left and bottom right cut, the others square.
};

/// What a `Picture` shows: an icon, else a texture, else a plate. The default is a white rectangle.
struct Sprite {
    std::string icon;  ///< Names data/icons/NAME.svg, which is drawn square, as large as fits.
    std::shared_ptr<const Texture> texture;  ///< Stretched over the rectangle.

    Color color;
    std::optional<Color> fadeTo;  ///< Makes a gradient that ends in this at the bottom.
    bool fadesSideways = false;   ///< The gradient ends at the right instead.

    Corners corners = Corners::round;
    float radius = 0;  ///< Units; half the shorter side or more gives a circle or a pill.
    float border = 0;  ///< Units, inside the edge.
    Color borderColor;
    /// Units over which the edge fades out, for glows; with a border, over which that fades in.
    float softness = 0;

    bool operator==(const Sprite&) const = default;
};

inline Sprite iconSprite(std::string name, Color color = {}) {
    return {.icon = std::move(name), .color = color};
}

}  // namespace engine
