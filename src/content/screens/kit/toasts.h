#pragma once

namespace content::kit {

/// From now on, in every scene, shows each of `engine::notices()` in turn at the foot of the
/// screen.
void showToasts();

}  // namespace content::kit
