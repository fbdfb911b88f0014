#pragma once

namespace engine {
class Scene;
}

namespace game {
class GoogleMobileAdsImplement;
class VxAdsManager;
}  // namespace game

namespace content {

/// The file that sets up the placeholder service and lists the promoted games.
inline constexpr char advertisingFile[] = "advertising.json";
/// A preference that overrides the file's choice of what is shown: "off", "rewarded" or "all".
inline constexpr char advertisingKey[] = "Advertising";

/// Gives the manager its placeholder service, as data/advertising.json sets it up.
void fillAdvertising(game::VxAdsManager& manager);

/// The second network and its banner, for a menu scene.
game::GoogleMobileAdsImplement& addAdWrapper(engine::Scene& scene);

}  // namespace content
