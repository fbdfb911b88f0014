#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// The resource that holds one of the eight lightmaps of set `index`.
std::string lightmapPath(int index, int slot);

/// Waits `delay` seconds, and replaces the scene's lightmaps. A missing one leaves its slot empty.
engine::Routine installLightmaps(int index, float delay);

/// Adds the scene "NavyGamePlay" at its first frame, and then deactivates its own object.
class VxLightMapLoader : public engine::Component {
public:
    static engine::Routine LoadLightMap(int index) { return installLightmaps(index, 0.1f); }

    void onStart() override;
};

}  // namespace game
