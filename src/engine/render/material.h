#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

enum class Shading {
    lit,       ///< By sun, sky and point lights, behind the haze.
    unlit,     ///< Its own colour, behind the haze.
    emissive,  ///< Its own colour at any distance: flames, lamps, markers.
};

enum class Blend { opaque, alpha, additive };

/// How a surface is drawn. Its colour is the vertex colour times `tint` times `texture`.
struct Material {
    Color tint;
    Shading shading = Shading::lit;
    Blend blend = Blend::opaque;
    TexturePtr texture;  ///< May be null.
    Vec2 textureOffset;  ///< Added to every uv, to make water and chains run.
    bool twoSided = false;
    float gloss = 0;  ///< 0 is matt; at 1 a lit surface glints like oiled steel.

    bool operator==(const Material&) const = default;
};

}  // namespace engine
