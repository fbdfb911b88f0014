#pragma once

namespace game {
class SplashLoadingManager;
}

namespace content {

/// Makes the managers that last for the whole run, and applies the stored language. They are all
/// awake and in the hub on return, unless a scene is being built. Later calls make nothing.
game::SplashLoadingManager& addPersistentManagers();

/// The same, and reads the shipped missions file unless one was read. Any scene can then open.
void prepareGame();

}  // namespace content
