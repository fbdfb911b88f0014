#pragma once

namespace engine {
class Scene;
}

namespace game {
class GoogleMobileAdsImplement;
class VxAdsManager;
}  // namespace game

namespace content {

/// Gives the manager its placeholder service, as data/advertising.json sets it up.
void fillAdvertising(game::VxAdsManager& manager);

/// The second network and its banner, for a menu scene.
game::GoogleMobileAdsImplement& addAdWrapper(engine::Scene& scene);

}  // namespace content
