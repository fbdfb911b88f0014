#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/core/persistent_manager.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

/// A promoted game.
struct GameIcons {
    std::string name;
    std::string urlLink;
    engine::Sprite icon;
};

/// Holds the promoted games.
class PromotionalSplashScreenController
    : public PersistentManager<PromotionalSplashScreenController> {
public:
    std::vector<GameIcons> featuredGamesList;
    std::vector<GameIcons> hotGamesList;

    PromotionalSplashScreenController()
        : PersistentManager(&GameController::promotionalSplashes, CopyRemoval::atOnce) {}
};

/// The tile of a promoted game. It shows only while it has a link to open.
class GamePromoItem : public engine::Component {
public:
    engine::Ref<engine::Picture> iconImage;
    engine::Ref<engine::Label> caption;
    GameIcons gameIconRef;

    void SetInitials(const GameIcons& iconRef);
    void Clicked() const;
};

/// Fills the tiles under its two roots, and changes the first featured one every three seconds.
class PromotionalSplashUIController : public engine::Component {
public:
    engine::Ref<engine::Object> splashPromoRoot;
    engine::Ref<engine::Object> gamesPromoRoot;  ///< May be null.
    bool showFeature = true;
    bool showHotGames = true;

    void onStart() override;

private:
    void SetInitials();
    void ChangeFeaturedImages();
};

}  // namespace game
