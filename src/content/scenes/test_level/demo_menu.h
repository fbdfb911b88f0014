#pragma once

namespace engine {
class Scene;
}

namespace content {

/// A menu whose one button opens the test ground with the weapon-slot soldier in it.
void buildDemoMenu(engine::Scene& scene);

/// Defines that soldier, with his own controls and every gun, as a resource.
void defineDemoPlayer();

}  // namespace content
