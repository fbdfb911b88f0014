#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/player/custom_input.h"

namespace game {

struct ScreenResolution {
    int width = 1024;
    int height = 576;
};

/// Applies a window size and the master volume when its scene starts, and holds key bindings.
class Settings : public engine::Component {
public:
    CustomInput customInput;
    std::vector<ScreenResolution> resolutions{1};
    int startIndex = 0;
    float volume = 0.3f;  ///< 0..1.
    ScreenResolution currentResolution;

    /// `fs` is for full screen.
    void SetResolution(int index, bool fs);
    /// Such as "1024x576".
    static std::string GetResolutionInString(ScreenResolution input);

    void onStart() override;
};

}  // namespace game
