#pragma once

#include "content/scenes/persistent_managers.h"
#include "engine/platform/preferences.h"
#include "game/core/game_controller.h"
#include "support/engine_test.h"

/// An empty scene in a game that has started on a fresh profile: the persistent managers are in the
/// hub, and the missions file has been read.
class GameTest : public EngineTest {
protected:
    GameTest() { content::prepareGame(); }
};
