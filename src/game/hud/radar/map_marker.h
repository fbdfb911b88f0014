#pragma once

#include <optional>

#include "engine/ui/picture.h"

namespace game {

class MapCanvasController;

/// Shows its object on the radar for as long as it is running. In a scene without a radar it
/// destroys that object, so give it one of its own.
class MapMarker : public engine::Component {
public:
    std::optional<engine::Sprite> markerSprite;
    float markerSize = 6.5f;  ///< Canvas units.
    bool isActive = true;     ///< False keeps the icon hidden.

    /// Null until its first frame. The operations below need it.
    engine::Picture* MarkerImage() const { return markerImage.get(); }
    void show();
    void hide();
    bool isVisible() const;
    void setLocalPos(engine::Vec3 place);
    void setOpacity(float opacity) { markerImage->color = engine::Color{}.withAlpha(opacity); }
    engine::Vec3 getPosition() const { return position(); }

    void onStart() override;
    void onLateFrame() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Picture> markerImage;
    engine::Ref<MapCanvasController> radar_;
};

}  // namespace game
