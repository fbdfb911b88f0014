#pragma once

#include "content/screens/kit/panels.h"

namespace content::kit {

/// Has `object` swell and shrink by `amount` of its size for as long as it shows, paused or not.
void throb(Object& object, float amount = 0.08f);
/// Has `object` turn for as long as it shows.
void spin(Object& object, float degreesPerSecond);

/// Turning rays around a dark core, on which a prize stands out.
Object& rays(Object& parent, const Placement& place, engine::Color color);

/// A band of shade that fades out to both sides, to stand behind a line of text.
Object& band(Object& parent, std::string name, const Placement& place, engine::Color color);

/// A soft pool of light, to stand goods in.
void glow(Object& parent, const Placement& place);

}  // namespace content::kit
