#pragma once

#include "engine/scene/component.h"

namespace game {

/// Starts the selected level from the menus.
class LoadingGamePlay : public engine::Component {
public:
    static constexpr float delay = 1;  ///< Seconds for which the loading panel shows.

    void LoadScene();
    void LoadNextScene();
};

}  // namespace game
