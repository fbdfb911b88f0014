#pragma once

#include <string_view>

namespace content {

/// Tells the running engine of every scene and resource. Scene 0 is the one the game opens on.
void defineCatalogue();

/// The resources alone, for a test that brings scenes of its own.
void defineResources();

/// Starts the game in the named scene, or in scene 0 for an empty name.
/// An unknown name is an `engine::Error`.
void startGame(std::string_view firstScene = {});

}  // namespace content
