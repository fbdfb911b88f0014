#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// Light from a flash, a fire or a lamp. It casts no shadows, and each camera shows only the
/// `maxVisible` that matter most to it.
class PointLight : public Component {
public:
    static constexpr std::size_t maxVisible = 4;

    Color color = rgb(0xffc27a);
    float intensity = 1;  ///< 1 is about as bright as the sun; 0 or less is off.
    float range = 8;      ///< Metres at which it has faded to nothing.
};

}  // namespace engine
